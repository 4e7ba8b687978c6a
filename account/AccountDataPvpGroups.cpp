// The account's PvP group queries.

#include "account/AccountData.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "data/tables/GameParameters.h"

namespace KorvaneServer::GameData {

PvpGroupData AccountData::GetPvpGroup(int32_t pvpRating) {
    for (const PvpGroupData* group : PvpGroupsDB::Iterator())
        if (group->requiredRating <= pvpRating) return *group;
    Log::Error("Not found pvp group for rating: " + std::to_string(pvpRating) +
               ", groups count=" + std::to_string(PvpGroupsDB::Count()));
    return PvpGroupData();
}

int32_t AccountData::GetPvpGroupRatingScoresCount(int32_t pvpRating) {
    const PvpGroupData group = GetPvpGroup(pvpRating);
    // 32-bit arithmetic that wraps at the ends of the range, as ids and ratings are not bounded.
    const int32_t previousId = korv::SubtractWrapped(group.id, 1);
    const PvpGroupData* higher = PvpGroupsDB::TryGet(previousId);
    if (!higher) return -1;
    return korv::SubtractWrapped(higher->requiredRating, group.requiredRating);
}

bool AccountData::IsLowPvpGroup(int32_t pvpRating) {
    return PvpGroupsDB::Get(GameParameters::pvpMinimumGroupId)->requiredRating >= pvpRating;
}

}  // namespace KorvaneServer::GameData
