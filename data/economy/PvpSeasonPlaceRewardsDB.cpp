/*
 * Finds the reward for a final season place. ItemAdded collects the rows in a set, both lookups
 * read that set and not the table itself, and OnClear empties it. The set is static, so it is
 * shared by all instances, and it holds plain pointers without owning the rows.
 */
#include "data/economy/PvpSeasonPlaceRewardsDB.h"

#include <algorithm>

namespace KorvaneServer::GameData {

const korv::ClassInfo& PvpSeasonPlaceRewardsData::StaticClassInfo() {
    using D = PvpSeasonPlaceRewardsData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("PvpSeasonPlaceRewardsData", "KorvaneServer.GameData.PvpSeasonPlaceRewardsData")
            .Field<&D::firstPlace>("firstPlace", 1, "first_place")
            .Field<&D::lastPlace>("lastPlace", 2, "last_place")
            .Field<&D::rewardId>("rewardId", 3, "reward_id")
            .Build();
    return info;
}

int32_t PvpSeasonPlaceRewardsDB::GetLastRewardablePlace() {
    if (_rewardsForPlaces.empty()) return 0;
    int32_t last = (*_rewardsForPlaces.begin())->lastPlace;
    for (const PvpSeasonPlaceRewardsData* row : _rewardsForPlaces) last = std::max(last, row->lastPlace);
    return last;
}

int32_t PvpSeasonPlaceRewardsDB::GetRewardIdForPlace(int32_t place) {
    // With ranges 1 to 10 and then 5 to 20, place 7 takes the first row's reward and place 11 the
    // second's.
    for (const PvpSeasonPlaceRewardsData* row : _rewardsForPlaces)
        if (row->firstPlace <= place && place <= row->lastPlace) return row->rewardId;
    return 0;
}

void PvpSeasonPlaceRewardsDB::ItemAdded(PvpSeasonPlaceRewardsData& item) { _rewardsForPlaces.Add(&item); }

void PvpSeasonPlaceRewardsDB::OnClear() { _rewardsForPlaces.Clear(); }

}  // namespace KorvaneServer::GameData
