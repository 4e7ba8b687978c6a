/*
 * Holds the unit definitions in one static dictionary keyed by id, so every UnitsDB object works
 * on the same table. Definitions arrive as table rows through AddItem, from the binary file
 * through Load, or ready-made through SetItems, and Save writes them out. The reader constructor
 * of UnitData and UnitData::Write have to agree field by field, as the records carry no field
 * names. Per-level data lives in three parallel arrays, where one index names one entry.
 */
#include "data/tables/UnitsDB.h"

#include <variant>

#include "core/Exceptions.h"
#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "data/tables/RowColumn.h"

namespace KorvaneServer::GameData {

namespace {

const std::string TABLE_NAME = "units_view";
// The smallest unit record: its fixed fields, an empty name and no level entries.
constexpr size_t MIN_RECORD_SIZE = 59;
// One level entry: level, deck id and AI difficulty.
constexpr size_t LEVEL_ENTRY_SIZE = 3 * sizeof(int32_t);

int32_t IntColumn(const ValuesMap& map, const std::string& column) {
    return korv::GetColumn<int32_t>(map, column, TABLE_NAME);
}

// A coefficient column, an integer or a float, taken as a double and narrowed.
float CoefficientColumn(const ValuesMap& map, const std::string& column) {
    // An integer is converted here, before GetColumn is asked for a float. Narrowing keeps about
    // seven digits, so 16777217 becomes 16777216.
    const korv::RowValue* value = map.Find(column);
    if (value)
        if (const int32_t* number = std::get_if<int32_t>(value))
            return static_cast<float>(static_cast<double>(*number));
    return static_cast<float>(static_cast<double>(korv::GetColumn<float>(map, column, TABLE_NAME)));
}

}  // namespace

// Members are read in exactly the order Write puts them out. Moving one line shifts the meaning of
// the bytes after it, so a layout change needs both sides edited and a new UnitsDB::VERSION.
UnitData::UnitData(korv::BinaryReader& reader) {
    id = reader.ReadInt32();
    type = static_cast<ServerUnitEnums::UnitType>(reader.ReadByte());
    health = reader.ReadInt32();
    movePoints = reader.ReadInt32();
    deathCard = reader.ReadInt32();
    defencePoints = reader.ReadInt32();
    visibilityRange = reader.ReadInt32();
    name = reader.ReadString();
    playerUnitType = static_cast<AccountDataEnums::PlayerUnits>(reader.ReadInt32());
    equipedCard = reader.ReadInt32();
    size = reader.ReadInt32();
    defaultPrefabId = reader.ReadInt32();
    const int32_t entries = reader.ReadCount("UnitsDB unit " + std::to_string(id) + " level entries", LEVEL_ENTRY_SIZE);
    levels.reserve(entries);
    decks.reserve(entries);
    aiDifficulties.reserve(entries);
    for (int32_t i = 0; i < entries; ++i) {
        levels.push_back(reader.ReadInt32());
        decks.push_back(reader.ReadInt32());
        aiDifficulties.push_back(reader.ReadInt32());
    }
    maxHealthCoeff1 = reader.ReadSingle();
    maxHealthCoeff2 = reader.ReadSingle();
    agressiveBehaviorType = static_cast<AI::BrainEnums::AgressiveBehaviorType>(reader.ReadByte());
    equipedCard2 = reader.ReadInt32();
}

UnitData::UnitData(const ValuesMap& map) {
    id = IntColumn(map, "id");
    // Write keeps this value, and the aggressive behaviour below, in a single byte, so both
    // columns must lie in 0 to 255 to come back unchanged.
    type = static_cast<ServerUnitEnums::UnitType>(IntColumn(map, "unit_type"));
    health = IntColumn(map, "health");
    movePoints = IntColumn(map, "move_points");
    deathCard = IntColumn(map, "death_card");
    defencePoints = IntColumn(map, "defence_points");
    visibilityRange = IntColumn(map, "visibility_range");
    name = korv::GetColumn<std::string>(map, "name", TABLE_NAME);
    playerUnitType = static_cast<AccountDataEnums::PlayerUnits>(IntColumn(map, "player_unit_type"));
    equipedCard = IntColumn(map, "equiped_card");
    size = IntColumn(map, "size");
    defaultPrefabId = IntColumn(map, "default_prefab_id");
    maxHealthCoeff1 = CoefficientColumn(map, "max_health_coeff1");
    maxHealthCoeff2 = CoefficientColumn(map, "max_health_coeff2");
    agressiveBehaviorType = static_cast<AI::BrainEnums::AgressiveBehaviorType>(IntColumn(map, "aggressive_behavior_type"));
    equipedCard2 = IntColumn(map, "equiped_card2");
}

void UnitData::Write(korv::BinaryWriter& output) const {
    // Checked before the first byte of the record goes out: the stored count comes from decks
    // alone, and the loop below uses it to index all three arrays.
    if (levels.size() != decks.size() || aiDifficulties.size() != decks.size())
        throw korv::InvalidOperationException("Unit " + std::to_string(id) + " has " + std::to_string(levels.size()) +
                                              " levels, " + std::to_string(decks.size()) + " decks and " +
                                              std::to_string(aiDifficulties.size()) +
                                              " AI difficulties: the level entries must be of one length");
    output.Write(id);
    output.Write(static_cast<uint8_t>(type));
    output.Write(health);
    output.Write(movePoints);
    output.Write(deathCard);
    output.Write(defencePoints);
    output.Write(visibilityRange);
    output.Write(name);
    output.Write(static_cast<int32_t>(playerUnitType));
    output.Write(equipedCard);
    output.Write(size);
    output.Write(defaultPrefabId);
    output.Write(static_cast<int32_t>(decks.size()));
    for (size_t i = 0; i < decks.size(); ++i) {
        output.Write(levels[i]);
        output.Write(decks[i]);
        output.Write(aiDifficulties[i]);
    }
    output.Write(maxHealthCoeff1);
    output.Write(maxHealthCoeff2);
    output.Write(static_cast<uint8_t>(agressiveBehaviorType));
    output.Write(equipedCard2);
}

int32_t UnitData::GetLevelEntryIndex(int32_t unitLevel) const {
    int32_t chosen = -1;
    // With thresholds {1, 10, 5, 10} and level 12, index 0 is taken first, then 1; 5 is lower and
    // the second 10 is not strictly higher, so 1 stays. Callers must test for -1 before indexing.
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i] <= unitLevel && (chosen < 0 || levels[i] > levels[chosen])) chosen = static_cast<int32_t>(i);
    return chosen;
}

const UnitData* UnitsDB::Get(int32_t id) {
    if (const auto* unit = _units.Find(id)) return unit->get();
    Log::Error("Requested unit data not found: " + std::to_string(id));
    return nullptr;
}

void UnitsDB::SetItems(std::vector<UnitData> units) {
    // Clearing destroys the owned definitions, so pointers obtained from Get or Iterator must not
    // be kept across this call.
    _units.Clear();
    for (UnitData& unit : units) {
        const int32_t id = unit.id;
        _units.Set(id, std::make_unique<UnitData>(std::move(unit)));
    }
}

void UnitsDB::Clear() { _units.Clear(); }

void UnitsDB::AddItem(const ValuesMap& map) {
    const int32_t id = IntColumn(map, "id");
    const int32_t level = IntColumn(map, "unit_level");
    const int32_t deck = IntColumn(map, "deck_id");
    const int32_t aiDifficulty = IntColumn(map, "ai_difficulty");
    // Only the first row of an id supplies the definition columns. Rows (id 7, level 1, deck 20,
    // difficulty 0) and (7, 5, 21, 1) end as one unit with levels {1, 5}, decks {20, 21} and
    // difficulties {0, 1}.
    std::unique_ptr<UnitData>* unit = _units.Find(id);
    if (!unit) {
        _units.Add(id, std::make_unique<UnitData>(map));
        unit = _units.Find(id);
    }
    // The three values are appended together even when some are 0, which keeps the arrays of equal
    // length, as Write requires.
    if (level != 0 || deck != 0 || aiDifficulty != 0) {
        GameUtilsCore::AddToArray(level, (*unit)->levels);
        GameUtilsCore::AddToArray(deck, (*unit)->decks);
        GameUtilsCore::AddToArray(aiDifficulty, (*unit)->aiDifficulties);
    }
}

void UnitsDB::Save(korv::Stream& stream) {
    korv::BinaryWriter writer(stream);
    writer.Write(VERSION);
    writer.Write(Count());
    for (const UnitData* unit : Iterator()) unit->Write(writer);
    stream.Close();
}

void UnitsDB::Load(korv::Stream& stream) {
    korv::BinaryReader reader(stream);
    const uint8_t version = reader.ReadByte();
    if (version != VERSION) {
        Log::Error("Units data has wrong version: " + std::to_string(version) + ", expected: " + std::to_string(VERSION));
        return;
    }
    // The minimum of 59 bytes is twelve int32 values (48, the entry count included), two floats
    // (8), two single bytes and one byte for an empty name; a new field changes this sum.
    const int32_t count = reader.ReadCount("UnitsDB units", MIN_RECORD_SIZE);
    for (int32_t i = 0; i < count; ++i) {
        auto unit = std::make_unique<UnitData>(reader);
        // The id is copied out first, because the unique_ptr is null once moved from.
        const int32_t id = unit->id;
        _units.Set(id, std::move(unit));
    }
}

}  // namespace KorvaneServer::GameData
