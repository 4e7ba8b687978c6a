/*
 * Gives the place reward rows their field names and protocol keys, and sorts the enabled rows into
 * two static lists per tournament, one for the global rating and one for the local groups.
 * ItemAdded fills the lists, the two getters only look a tournament up in them, and OnClear
 * empties both.
 */
#include "data/economy/TournamentsPlaceRewardsDB.h"

namespace KorvaneServer::GameData {

// rewardId shares protocol key 3 with maxPlace: in a protocol table the later field wins.
const korv::ClassInfo& TournamentsPlaceRewardsData::StaticClassInfo() {
    using D = TournamentsPlaceRewardsData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("TournamentsPlaceRewardsData",
                                            "KorvaneServer.GameData.TournamentsPlaceRewardsData")
            .Field<&D::tournamentId>("tournamentId", 1, "tournament_id")
            .Field<&D::minPlace>("minPlace", 2, "min_place")
            .Field<&D::maxPlace>("maxPlace", 3, "max_place")
            .Field<&D::rewardId>("rewardId", 3, "reward_id")
            .Field<&D::enabled>("enabled", 4, "enabled")
            .Field<&D::isGlobal>("isGlobal", 5, "is_global")
            .Build();
    return info;
}

const TournamentsPlaceRewardsDB::RewardsList* TournamentsPlaceRewardsDB::GetLocalRewardsByTournamentId(
    int32_t tournamentId) {
    return FindRowList(_localRewardsByTournament, tournamentId);
}

const TournamentsPlaceRewardsDB::RewardsList* TournamentsPlaceRewardsDB::GetGlobalRewardsByTournamentId(
    int32_t tournamentId) {
    return FindRowList(_globalRewardsByTournament, tournamentId);
}

void TournamentsPlaceRewardsDB::ItemAdded(TournamentsPlaceRewardsData& item) {
    // A disabled row enters neither list, so a tournament whose rows are all disabled looks the
    // same to the getters as one without rows.
    if (!item.enabled) return;
    // The row's address is passed on, not a copy, so a row must stay in place for as long as the
    // lists hold it.
    AppendToRowList(item.isGlobal ? _globalRewardsByTournament : _localRewardsByTournament, item.tournamentId, &item);
}

void TournamentsPlaceRewardsDB::OnClear() {
    ClearRowLists(_localRewardsByTournament);
    ClearRowLists(_globalRewardsByTournament);
}

}  // namespace KorvaneServer::GameData
