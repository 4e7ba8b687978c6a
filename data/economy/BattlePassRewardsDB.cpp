/*
 * Picks the reward groups of a battle-pass level for the ordinary or the premium pass. One filter
 * decides which rows count, and both public queries draw on it, so a change to the filter affects
 * the full list and the forced list alike. The queries return reward group ids, not row ids.
 */
#include "data/economy/BattlePassRewardsDB.h"

#include <algorithm>

namespace KorvaneServer::GameData {

const korv::ClassInfo& BattlePassRewardsData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<BattlePassRewardsData, AbstractData>("BattlePassRewardsData",
                                                                "KorvaneServer.GameData.BattlePassRewardsData")
            .Field<&BattlePassRewardsData::isEnabled>("isEnabled", 1, "is_enabled")
            .Field<&BattlePassRewardsData::battlePassLevel>("battlePassLevel", 2, "battle_pass_level")
            .Field<&BattlePassRewardsData::isPremium>("isPremium", 3, "is_premium")
            .Field<&BattlePassRewardsData::rewardId>("rewardId", 4, "reward_id")
            .Field<&BattlePassRewardsData::isForced>("isForced", 5, "is_forced")
            .Build();
    return info;
}

// Returns whole rows rather than reward ids because the forced query still needs each row's
// isForced flag and its row id.
std::vector<const BattlePassRewardsData*> BattlePassRewardsDB::Select(int32_t level, bool isPremium) {
    std::vector<const BattlePassRewardsData*> rows;
    for (const BattlePassRewardsData* row : Iterator())
        if (row->isEnabled && row->rewardId > 0 && row->battlePassLevel == level && row->isPremium == isPremium)
            rows.push_back(row);
    return rows;
}

std::vector<int32_t> BattlePassRewardsDB::GetRewardsForLevel(int32_t level, bool isPremium) {
    std::vector<int32_t> ids;
    // Duplicates are kept: two matching rows that name the same reward group put its id in the
    // list twice.
    for (const BattlePassRewardsData* row : Select(level, isPremium)) ids.push_back(row->rewardId);
    return ids;
}

std::vector<int32_t> BattlePassRewardsDB::GetForcedRewardsForLevel(int32_t level, bool isPremium) {
    std::vector<const BattlePassRewardsData*> forced;
    for (const BattlePassRewardsData* row : Select(level, isPremium))
        if (row->isForced) forced.push_back(row);
    // The sort must come before the reward ids are taken out, since it orders by row id: forced
    // rows 5 and 9 with rewards 70 and 40 give 40, then 70.
    std::stable_sort(forced.begin(), forced.end(),
                     [](const BattlePassRewardsData* a, const BattlePassRewardsData* b) { return a->id > b->id; });
    std::vector<int32_t> ids;
    for (const BattlePassRewardsData* row : forced) ids.push_back(row->rewardId);
    return ids;
}

}  // namespace KorvaneServer::GameData
