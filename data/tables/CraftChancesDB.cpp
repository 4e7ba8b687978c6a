/*
 * Describes the craft chance row and derives its weight lists and total. The two lists are cached
 * inside the row, while the total is added up anew on each call.
 */
#include "data/tables/CraftChancesDB.h"

#include "core/Numbers.h"
#include "data/tables/GameParameters.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& CraftChanceData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<CraftChanceData, AbstractData>("CraftChanceData", "KorvaneServer.GameData.CraftChanceData")
            .Field<&CraftChanceData::rarity0>("rarity0", 1, "rarity0_chance")
            .Field<&CraftChanceData::rarity1>("rarity1", 2, "rarity1_chance")
            .Field<&CraftChanceData::rarity2>("rarity2", 3, "rarity2_chance")
            .Field<&CraftChanceData::rarity3>("rarity3", 4, "rarity3_chance")
            .Field<&CraftChanceData::rarity4>("rarity4", 5, "rarity4_chance")
            .Field<&CraftChanceData::failChance>("failChance", 6, "fail_chance")
            .Field<&CraftChanceData::armor>("armor", 7, "armor")
            .Field<&CraftChanceData::craftGroup>("craftGroup", 8, "craft_group")
            .Field<&CraftChanceData::cardGroup>("cardGroup", 9, "card_group")
            .Build();
    return info;
}

// The cache is never rebuilt here, so the weights must be final before the first call.
const std::vector<int32_t>& CraftChanceData::ToSimpleArray() const {
    if (!_simpleArray) _simpleArray = std::vector<int32_t>{rarity0, rarity1, rarity2, rarity3, rarity4};
    return *_simpleArray;
}

// Weights 50, 30, 15, 4, 1 give 50, 80, 95, 99. The last weight has no entry; GetTotalWeight
// includes it.
const std::vector<int32_t>& CraftChanceData::ToCalculatedArray() const {
    if (!_calculatedArray) {
        std::vector<int32_t> sums(4);
        sums[0] = rarity0;
        sums[1] = korv::AddWrapped(sums[0], rarity1);
        sums[2] = korv::AddWrapped(sums[1], rarity2);
        sums[3] = korv::AddWrapped(sums[2], rarity3);
        _calculatedArray = std::move(sums);
    }
    return *_calculatedArray;
}

int32_t CraftChanceData::GetTotalWeight(bool withFailChance) const {
    // The first operand is 64-bit, which makes the whole chain 64-bit, so six int32 values cannot
    // overflow before the final narrowing. With the weights above and failChance 20 the result is
    // 100 or 120.
    int64_t total = int64_t{rarity0} + rarity1 + rarity2 + rarity3 + rarity4;
    if (withFailChance) total += failChance;
    return korv::WrapToInt32(total);
}

// craftLevel is read on each call, so the game parameters must be loaded first.
const CraftChanceData* CraftChancesDB::GetDefault() { return Get(GameParameters::craftLevel); }

}  // namespace KorvaneServer::GameData
