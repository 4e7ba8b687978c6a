#pragma once
// The rewards for reaching a number of points in a tournament group.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/economy/RowLists.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class TournamentGroupRewardsData : public AbstractData {
public:
    // TournamentGroupsData id.
    int32_t groupId = 0;
    int32_t pointsToReach = 0;
    int32_t rewardId = 0;
    bool enabled = false;

    KORV_SERIALIZABLE(TournamentGroupRewardsData)
};

class TournamentGroupRewardsDB : public AbstractDB<TournamentGroupRewardsDB, TournamentGroupRewardsData> {
public:
    static constexpr std::string_view CLASS_NAME = "TournamentGroupRewardsDB";

    std::string GetTableName() override { return "tournament_group_rewards"; }
    int32_t GetVersion() override { return 1; }

    // The group's enabled rewards in load order, or null when it has none.
    static const std::vector<const TournamentGroupRewardsData*>* GetRewardsByGroup(int32_t groupId);

protected:
    void ItemAdded(TournamentGroupRewardsData& item) override;
    void OnClear() override;

private:
    static inline RowLists<int32_t, TournamentGroupRewardsData> _rewardsByGroup;
};

}  // namespace KorvaneServer::GameData
