/*
 * Registers the columns of a PvP group row and derives two values from a loaded row, its league
 * number and the credits for a win. Both are worked out at the call and not stored, so they follow
 * the row's fields and, for the credits, whether the PvP event is running at that moment.
 */
#include "data/economy/PvpGroupsDB.h"

#include "core/Numbers.h"
#include "data/economy/PvpEvent.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& PvpGroupData::StaticClassInfo() {
    using D = PvpGroupData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("PvpGroupData", "KorvaneServer.GameData.PvpGroupData")
            .Field<&D::groupIndex>("groupIndex", 1, "group_index")
            .Field<&D::subgroupIndex>("subgroupIndex", 2, "subgroup_index")
            .Field<&D::requiredRating>("requiredRating", 3, "required_rating")
            .Field<&D::maxHeroLevel>("maxHeroLevel", 4, "max_hero_level")
            .Field<&D::victoryCreditsReward>("victoryCreditsReward", 5, "victory_credits_reward")
            .Field<&D::eventVictoryCreditsReward>("eventVictoryCreditsReward", 6, "victory_credits_event_reward")
            .Build();
    return info;
}

int32_t PvpGroupData::GetLeague() const {
    // Without this exit, group 0 with subgroup 2 would give 2 - 4 = -2. Group 3 with subgroup 2
    // gives 2 + 15 - 4 = 13.
    if (groupIndex == 0) return 0;
    // Computed in 64 bits and wrapped to 32, so that extreme values in the data cannot overflow.
    const int64_t league = static_cast<int64_t>(subgroupIndex) + 5 * static_cast<int64_t>(groupIndex) - 4;
    return korv::WrapToInt32(league);
}

int32_t PvpGroupData::GetReward() const { return IsPvpEventRunning() ? eventVictoryCreditsReward : victoryCreditsReward; }

}  // namespace KorvaneServer::GameData
