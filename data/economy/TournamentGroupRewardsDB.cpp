#include "data/economy/TournamentGroupRewardsDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& TournamentGroupRewardsData::StaticClassInfo() {
    using D = TournamentGroupRewardsData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("TournamentGroupRewardsData", "KorvaneServer.GameData.TournamentGroupRewardsData")
            .Field<&D::groupId>("groupId", 1, "group_id")
            .Field<&D::pointsToReach>("pointsToReach", 2, "points_to_reach")
            .Field<&D::rewardId>("rewardId", 3, "reward_id")
            .Field<&D::enabled>("enabled", 4, "enabled")
            .Build();
    return info;
}

const std::vector<const TournamentGroupRewardsData*>* TournamentGroupRewardsDB::GetRewardsByGroup(int32_t groupId) {
    return FindRowList(_rewardsByGroup, groupId);
}

void TournamentGroupRewardsDB::ItemAdded(TournamentGroupRewardsData& item) {
    if (item.enabled) AppendToRowList(_rewardsByGroup, item.groupId, &item);
}

void TournamentGroupRewardsDB::OnClear() {
    ClearRowLists(_rewardsByGroup);
}

}  // namespace KorvaneServer::GameData
