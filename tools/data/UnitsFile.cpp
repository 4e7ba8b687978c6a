/*
 * Converts the units file between its binary form and JSON, where a unit holds its level entries
 * as an array. Building parses the JSON, spreads each unit over flat table rows, adds them to a
 * UnitsDB and saves that. Dumping loads the bytes into a UnitsDB so that its errors surface, then
 * reads them again record by record. DefinitionColumns and EntryColumns serve both directions:
 * filled from a unit they give the values to print, filled with defaults they give the columns
 * expected in the source.
 */
#include "tools/data/UnitsFile.h"

#include "core/Dictionary.h"
#include "core/Exceptions.h"
#include "data/serialization/BinaryReader.h"
#include "data/tables/UnitsDB.h"
#include "tools/data/RowJson.h"

namespace korv::dataexport {

using KorvaneServer::GameData::UnitData;
using KorvaneServer::GameData::UnitsDB;

namespace {

constexpr const char* LEVELS = "levels";
// The source member after which the level entries stand, as in the record.
constexpr const char* LEVELS_AFTER = "default_prefab_id";

// A unit's definition columns, in record order.
ValuesMap DefinitionColumns(const UnitData& unit) {
    ValuesMap map;
    map.Set("id", unit.id);
    map.Set("unit_type", static_cast<int32_t>(unit.type));
    map.Set("health", unit.health);
    map.Set("move_points", unit.movePoints);
    map.Set("death_card", unit.deathCard);
    map.Set("defence_points", unit.defencePoints);
    map.Set("visibility_range", unit.visibilityRange);
    map.Set("name", unit.name);
    map.Set("player_unit_type", static_cast<int32_t>(unit.playerUnitType));
    map.Set("equiped_card", unit.equipedCard);
    map.Set("size", unit.size);
    map.Set("default_prefab_id", unit.defaultPrefabId);
    map.Set("max_health_coeff1", unit.maxHealthCoeff1);
    map.Set("max_health_coeff2", unit.maxHealthCoeff2);
    map.Set("aggressive_behavior_type", static_cast<int32_t>(unit.agressiveBehaviorType));
    map.Set("equiped_card2", unit.equipedCard2);
    return map;
}

ValuesMap EntryColumns(int32_t level, int32_t deck, int32_t aiDifficulty) {
    ValuesMap map;
    map.Set("unit_level", level);
    map.Set("deck_id", deck);
    map.Set("ai_difficulty", aiDifficulty);
    return map;
}

// The row holds the value as a 32-bit integer while the file has one byte for it, so 255 passes
// and 256 is refused here, with its place named.
void CheckByteColumn(const ValuesMap& values, const std::string& column, const std::string& where) {
    const int32_t value = std::get<int32_t>(values.At(column));
    if (value < 0 || value > 255)
        throw InvalidDataException(where + ", column \"" + column + "\": " + std::to_string(value) +
                                   " does not fit the one byte the file stores it in");
}

// Empties the table when the tool is done with it, also on an error.
class UnitsInUse {
public:
    UnitsInUse() { table_.Clear(); }
    ~UnitsInUse() { table_.Clear(); }
    UnitsInUse(const UnitsInUse&) = delete;
    UnitsInUse& operator=(const UnitsInUse&) = delete;
    UnitsDB* operator->() { return &table_; }

private:
    UnitsDB table_;
};

}  // namespace

Bytes BuildUnitsFile(const DataTableEntry*, std::span<const uint8_t> source, const std::string& sourceName) {
    const ValuesMap definitionColumns = DefinitionColumns(UnitData());
    const ValuesMap entryColumns = EntryColumns(0, 0, 0);
    Json units = ParseJsonSource(source, sourceName);
    if (!units.is_array())
        throw InvalidDataException(sourceName + ": expected an array of units, found " + JsonKindName(units));

    UnitsInUse table;
    Dictionary<int32_t, size_t> unitOfId;
    for (size_t i = 0; i < units.size(); ++i) {
        const std::string where = sourceName + ": unit " + std::to_string(i + 1);
        Json definition = units[i];
        if (!definition.is_object())
            throw InvalidDataException(where + ": expected an object, found " + JsonKindName(definition));
        auto levels = definition.find(LEVELS);
        if (levels == definition.end()) throw InvalidDataException(where + ": missing column \"" + LEVELS + "\"");
        if (!levels->is_array())
            throw InvalidDataException(where + ", column \"" + LEVELS + "\": expected an array of level entries, found " +
                                       JsonKindName(*levels));
        // Copied before the erase, which destroys the array that levels points to. The member has
        // to go because the remaining ones are matched against definitionColumns, which has no
        // levels.
        const Json entries = *levels;
        definition.erase(levels);

        const ValuesMap values = RowFromJson(definition, definitionColumns, where);
        CheckByteColumn(values, "unit_type", where);
        CheckByteColumn(values, "aggressive_behavior_type", where);
        const int32_t id = std::get<int32_t>(values.At("id"));
        if (const size_t* first = unitOfId.Find(id))
            throw InvalidDataException(where + ": id " + std::to_string(id) + " repeats unit " + std::to_string(*first));
        // Positions count from 1 for the message: if the first and third unit share id 21, the
        // third is reported as repeating unit 1.
        unitOfId.Add(id, i + 1);

        // One table row per level entry; a unit without entries is one row of zeros.
        std::vector<ValuesMap> rows;
        for (size_t e = 0; e < entries.size(); ++e) {
            const std::string entryWhere = where + ", level entry " + std::to_string(e + 1);
            ValuesMap entry = RowFromJson(entries[e], entryColumns, entryWhere);
            // entryColumns is all zeros, so equality means an entry that the table would not keep;
            // one nonzero column is enough to pass.
            if (entry == entryColumns)
                throw InvalidDataException(entryWhere + ": unit_level, deck_id and ai_difficulty are all 0, "
                                                        "which the units table reads as no entry");
            rows.push_back(std::move(entry));
        }
        // Without a row the unit's definition would never reach the table.
        if (rows.empty()) rows.push_back(entryColumns);
        for (const ValuesMap& entry : rows) {
            // Starts from the definition each time, so a unit with two entries adds two rows that
            // share the id and definition and differ only in the entry columns.
            ValuesMap row = values;
            for (const auto& [column, value] : entry) row.Set(column, value);
            try {
                table->AddItem(row);
            } catch (const std::exception& e) {
                throw InvalidDataException(where + ": " + e.what());
            }
        }
    }
    MemoryStream out;
    table->Save(out);
    return out.ToArray();
}

Json DumpUnitsFile(const DataTableEntry*, std::span<const uint8_t> bytes, const std::string& fileName) {
    if (bytes.empty() || bytes[0] != UnitsDB::VERSION)
        throw InvalidDataException(fileName + ": Units data has wrong version: " +
                                   (bytes.empty() ? std::string("none (empty file)") : std::to_string(bytes[0])) +
                                   ", expected: " + std::to_string(UnitsDB::VERSION));
    {
        // This pass is only for the errors Load throws; the filled table is dropped at the end of
        // the block.
        UnitsInUse table;
        MemoryStream stream(Bytes(bytes.begin(), bytes.end()));
        table->Load(stream);
    }
    BinaryReader reader(bytes);
    // Steps over the version byte checked above. The count follows, then the records, each
    // UnitData taking its own bytes from the reader, so these reads must keep their order.
    reader.ReadByte();
    const int32_t count = reader.ReadCount("UnitsDB units");
    Json units = Json::array();
    for (int32_t i = 0; i < count; ++i) {
        const UnitData unit(reader);
        Json levels = Json::array();
        // decks, levels and aiDifficulties run in parallel: index e in all three makes up one
        // entry.
        for (size_t e = 0; e < unit.decks.size(); ++e)
            levels.push_back(RowToJson(EntryColumns(unit.levels[e], unit.decks[e], unit.aiDifficulties[e])));
        const Json columns = RowToJson(DefinitionColumns(unit));
        Json definition = Json::object();
        for (const auto& [column, value] : columns.items()) {
            definition[column] = value;
            // The name in LEVELS_AFTER must stay one of the definition columns, or no dumped unit
            // would get its levels.
            if (column == LEVELS_AFTER) definition[LEVELS] = levels;
        }
        units.push_back(std::move(definition));
    }
    return units;
}

Bytes EmptyUnitsFile(const DataTableEntry&) {
    UnitsInUse table;
    MemoryStream out;
    // Saving a cleared table leaves the layout to UnitsDB, so it needs no second description here.
    table->Save(out);
    return out.ToArray();
}

}  // namespace korv::dataexport
