#pragma once
// Craft chances: the draw weights of the card rarities and of a failed craft,
// per craft level (the row id), with the filters of the candidate cards.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/CachedValue.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class CraftChanceData : public AbstractData {
public:
    // Weights of the rarities Common (0) to Legendary (4).
    int32_t rarity0 = 0;
    int32_t rarity1 = 0;
    int32_t rarity2 = 0;
    int32_t rarity3 = 0;
    int32_t rarity4 = 0;
    int32_t failChance = 0;
    int32_t armor = 0;
    int32_t craftGroup = 0;
    // A group of CardTypesGroupedDB.
    int32_t cardGroup = 0;

    // The five rarity weights; built on first use and kept with the row.
    const std::vector<int32_t>& ToSimpleArray() const;
    // The running sums rarity0, rarity0 + rarity1, ... up to rarity0 + ... + rarity3
    // (four entries); built on first use and kept with the row.
    const std::vector<int32_t>& ToCalculatedArray() const;
    // The sum of the five weights, plus failChance when asked.
    int32_t GetTotalWeight(bool withFailChance) const;

    KORV_SERIALIZABLE(CraftChanceData)

private:
    // Derived from the weights: a copy of the row builds its own.
    mutable korv::CachedValue<std::vector<int32_t>> _simpleArray;
    mutable korv::CachedValue<std::vector<int32_t>> _calculatedArray;
};

class CraftChancesDB : public AbstractDB<CraftChancesDB, CraftChanceData> {
public:
    static constexpr std::string_view CLASS_NAME = "CraftChancesDB";

    std::string GetTableName() override { return "craft_chances"; }
    int32_t GetVersion() override { return 1; }

    // The row of the game parameter craftLevel; a missing row throws KeyNotFoundException.
    static const CraftChanceData* GetDefault();
};

}  // namespace KorvaneServer::GameData
