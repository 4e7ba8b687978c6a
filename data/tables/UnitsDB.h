#pragma once
// The unit definitions: every kind of unit that can stand on the board, with
// its kind, base statistics, death card, equipment, size, model and per-level
// decks and AI difficulties. The table keeps its own file, "Units".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountDataEnums.h"
#include "core/Dictionary.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "data/serialization/ValuesMap.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/IDatabase.h"
#include "rules/ai/BrainEnums.h"
#include "rules/units/ServerUnitEnums.h"

namespace KorvaneServer::GameData {

class UnitData {
public:
    int32_t id = 0;
    ServerUnitEnums::UnitType type = ServerUnitEnums::UnitType::Unit;
    // Base health; the health at a level grows with the two coefficients.
    int32_t health = 0;
    int32_t movePoints = 0;
    // The card played when the unit dies (0 for none).
    int32_t deathCard = 0;
    int32_t defencePoints = 0;
    // Manhattan distance in cells at which the unit notices an enemy.
    int32_t visibilityRange = 0;
    std::string name;
    AccountDataEnums::PlayerUnits playerUnitType = AccountDataEnums::PlayerUnits::Hero;
    // Cards put in equipment slots 0 and 1 at creation (0 for none).
    int32_t equipedCard = 0;
    // How many cells the unit covers.
    int32_t size = 0;
    // The default model; also finds the unit's character (CharactersDB).
    int32_t defaultPrefabId = 0;
    // Per-level entries, parallel: level threshold, deck id, AI difficulty.
    std::vector<int32_t> levels;
    std::vector<int32_t> decks;
    std::vector<int32_t> aiDifficulties;
    float maxHealthCoeff1 = 0;
    float maxHealthCoeff2 = 0;
    AI::BrainEnums::AgressiveBehaviorType agressiveBehaviorType = AI::BrainEnums::AgressiveBehaviorType::Normal;
    int32_t equipedCard2 = 0;

    UnitData() = default;
    // One record of the units file.
    explicit UnitData(korv::BinaryReader& reader);
    // The definition columns of a row of the units table (its level entry is
    // added by UnitsDB::AddItem).
    explicit UnitData(const ValuesMap& map);

    // Writes one record of the units file; the three entry arrays must be of one length.
    void Write(korv::BinaryWriter& output) const;

    // The per-level entry a unit of unitLevel uses: the one with the highest
    // threshold not above unitLevel, the first of them when thresholds repeat;
    // -1 when no threshold is at most unitLevel.
    int32_t GetLevelEntryIndex(int32_t unitLevel) const;
};

class UnitsDB : public IDatabase {
public:
    static constexpr uint8_t VERSION = 3;

    // The definition, or null after logging "Requested unit data not found: <id>".
    static const UnitData* Get(int32_t id);
    // Empties the table, then enters each definition by id (a later one replaces
    // an earlier one with the same id).
    static void SetItems(std::vector<UnitData> units);
    // All definitions, in table order.
    static RowsView<UnitData> Iterator() { return RowsView<UnitData>(_units); }
    static int32_t Count() { return static_cast<int32_t>(_units.Count()); }

    std::string GetTableName() override { return "units_view"; }
    void Clear() override;
    // One row of the units table: one row per definition and level entry. The
    // first row of an id creates the definition; every row whose "unit_level",
    // "deck_id" or "ai_difficulty" is not 0 appends those three values.
    void AddItem(const ValuesMap& map) override;
    // Writes the units file and closes the stream.
    void Save(korv::Stream& stream) override;
    // Reads the units file into the table without emptying it first. A file
    // whose version byte is not 3 is logged and read no further.
    void Load(korv::Stream& stream) override;
    std::string GetFileName() override { return "Units"; }

private:
    static inline korv::Dictionary<int32_t, std::unique_ptr<UnitData>> _units;
};

}  // namespace KorvaneServer::GameData
