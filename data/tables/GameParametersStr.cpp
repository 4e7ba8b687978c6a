/*
 * Does for text parameters what GameParameters does for integers: a macro list gives the key table
 * and the reset, and both file pairs and design-table rows end in the static AddItem. Values are
 * strings here, so each file entry is two strings in a row. No cache is derived from them, so a
 * new value is visible at once.
 */
#include "data/tables/GameParametersStr.h"

#include <cstdlib>

#include "core/Log.h"
#include "data/tables/RowColumn.h"

namespace {

// A key and its value take at least a one-byte length each.
constexpr size_t MIN_TEXT_ENTRY_SIZE = 2;

}  // namespace

// getenv returns null for an unset variable, and a std::string must not be built from null, so an
// unset variable gives an empty string.
std::string GameParametersStr::DefaultCurrencyConverterAPIKey() {
    const char* key = std::getenv("KORVANE_CURRENCY_CONVERTER_KEY");
    return key ? key : "";
}

const GameParametersStr::FieldTable& GameParametersStr::DataFields() {
    static const FieldTable _dataFields = [] {
        FieldTable fields;
#define KORV_ADD_STR_PARAMETER(field, key, value) fields.Add(key, &field);
        KORV_GAME_PARAMETERS_STR(KORV_ADD_STR_PARAMETER)
#undef KORV_ADD_STR_PARAMETER
        return fields;
    }();
    return _dataFields;
}

void GameParametersStr::AddItem(const std::string& name, const std::string& value) {
    // The table holds addresses of the static strings, so the assignment below changes the
    // parameter itself.
    std::string* const* field = DataFields().Find(name);
    if (!field) {
        Log::Error("Not found field for parameter: " + name);
        return;
    }
    **field = value;
}

void GameParametersStr::Load(korv::BinaryReader& reader) {
    int32_t count = reader.ReadCount("game text parameters", MIN_TEXT_ENTRY_SIZE);
    for (int32_t i = 0; i < count; ++i) {
        // Key and value have the same type, so swapping these two reads would still compile but
        // look up values as keys.
        std::string name = reader.ReadString();
        std::string value = reader.ReadString();
        AddItem(name, value);
    }
}

void GameParametersStr::Save(korv::BinaryWriter& writer) {
    const FieldTable& fields = DataFields();
    writer.Write(static_cast<int32_t>(fields.Count()));
    for (const auto& [key, field] : fields) {
        writer.Write(key);
        writer.Write(*field);
    }
}

void GameParametersStr::ResetForTests() {
// Assigns each listed field its default expression again, whatever was loaded before.
#define KORV_RESET_STR_PARAMETER(field, key, value) field = value;
    KORV_GAME_PARAMETERS_STR(KORV_RESET_STR_PARAMETER)
#undef KORV_RESET_STR_PARAMETER
}

void GameParametersStr::AddItem(const ValuesMap& map) {
    const std::string& name = korv::GetColumn<std::string>(map, "name", GetTableName());
    const std::string& value = korv::GetColumn<std::string>(map, "value", GetTableName());
    AddItem(name, value);
}

void GameParametersStr::Save(korv::Stream& stream) {
    korv::BinaryWriter writer(stream);
    Save(writer);
}

void GameParametersStr::Load(korv::Stream& stream) {
    korv::BinaryReader reader(stream);
    Load(reader);
}
