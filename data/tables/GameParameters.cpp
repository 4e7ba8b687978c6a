/*
 * Moves the integer parameters between their static fields, the keyed file and design-table rows.
 * The macro list is expanded here twice: once into a table from key to field address, which
 * AddItem and Save use, and once into plain assignments that restore the defaults. Both ways in, a
 * file pair and a table row, end in the same AddItem, so they treat unknown keys alike. The
 * free-deck lookup keeps its own copy of four parameters, which later assignments do not refresh.
 */
#include "data/tables/GameParameters.h"

#include "account/AccountDataEnums.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "data/tables/RowColumn.h"

using KorvaneServer::GameData::AccountDataEnums;

namespace {

// A key and its value take at least a one-byte length and four bytes.
constexpr size_t MIN_NUMBER_ENTRY_SIZE = 1 + sizeof(int32_t);

}  // namespace

const GameParameters::FieldTable& GameParameters::DataFields() {
    static const FieldTable _dataFields = [] {
        FieldTable fields;
// Stores the address of the field, not its value, so the table built once keeps following later
// changes.
#define KORV_ADD_KEYED_PARAMETER(field, key, value) fields.Add(key, &field);
#define KORV_SKIP_UNKEYED_PARAMETER(field, value)
        KORV_GAME_PARAMETERS(KORV_ADD_KEYED_PARAMETER, KORV_SKIP_UNKEYED_PARAMETER)
#undef KORV_ADD_KEYED_PARAMETER
#undef KORV_SKIP_UNKEYED_PARAMETER
        return fields;
    }();
    return _dataFields;
}

void GameParameters::AddItem(const std::string& name, int32_t value) {
    // Find yields a pointer to the stored pointer, hence the double dereference when assigning.
    int32_t* const* field = DataFields().Find(name);
    if (!field) {
        Log::Error("Not found field for parameter: " + name);
        return;
    }
    **field = value;
}

void GameParameters::Load(korv::BinaryReader& reader) {
    int32_t count = reader.ReadCount("game parameters", MIN_NUMBER_ENTRY_SIZE);
    for (int32_t i = 0; i < count; ++i) {
        // Name and value are read in separate statements because C++ does not fix the order in
        // which call arguments are evaluated. Both are consumed even for an unknown key, which
        // keeps the next pair aligned.
        std::string name = reader.ReadString();
        int32_t value = reader.ReadInt32();
        AddItem(name, value);
    }
}

void GameParameters::Save(korv::BinaryWriter& writer) {
    const FieldTable& fields = DataFields();
    writer.Write(static_cast<int32_t>(fields.Count()));
    for (const auto& [key, field] : fields) {
        writer.Write(key);
        writer.Write(*field);
    }
}

int32_t GameParameters::GetArmorFreeDeckId(int armorType) {
    if (armorType < 0 || armorType >= AccountDataEnums::ARMORS_COUNT)
        throw korv::ArgumentOutOfRangeException("armorType " + std::to_string(armorType) +
                                                " is not an armor type (0 to " +
                                                std::to_string(AccountDataEnums::ARMORS_COUNT - 1) + ")");
    // An empty vector means not built yet. After assign it has ARMORS_COUNT entries, so later
    // calls go straight to the lookup.
    if (_heroFreeDecks.empty()) {
        _heroFreeDecks.assign(AccountDataEnums::ARMORS_COUNT, 0);
        _heroFreeDecks[static_cast<int>(AccountDataEnums::ArmorType::PowerArmor)] = freeDeckPowerArmor;
        _heroFreeDecks[static_cast<int>(AccountDataEnums::ArmorType::Juggernaut)] = freeDeckJuggernaut;
        _heroFreeDecks[static_cast<int>(AccountDataEnums::ArmorType::Scout)] = freeDeckScout;
        _heroFreeDecks[static_cast<int>(AccountDataEnums::ArmorType::Skyleader)] = freeDeckSkyleader;
    }
    return _heroFreeDecks[armorType];
}

void GameParameters::ResetForTests() {
#define KORV_RESET_KEYED_PARAMETER(field, key, value) field = value;
#define KORV_RESET_UNKEYED_PARAMETER(field, value) field = value;
    KORV_GAME_PARAMETERS(KORV_RESET_KEYED_PARAMETER, KORV_RESET_UNKEYED_PARAMETER)
#undef KORV_RESET_KEYED_PARAMETER
#undef KORV_RESET_UNKEYED_PARAMETER
    _heroFreeDecks.clear();
}

// Needed when free-deck parameters change after a lookup: the next GetArmorFreeDeckId then copies
// the current values.
void GameParameters::Clear() { _heroFreeDecks.clear(); }

void GameParameters::AddItem(const ValuesMap& map) {
    const std::string& name = korv::GetColumn<std::string>(map, "name", GetTableName());
    int32_t value = korv::GetColumn<int32_t>(map, "value", GetTableName());
    AddItem(name, value);
}

void GameParameters::Save(korv::Stream& stream) {
    korv::BinaryWriter writer(stream);
    Save(writer);
}

void GameParameters::Load(korv::Stream& stream) {
    korv::BinaryReader reader(stream);
    Load(reader);
}
