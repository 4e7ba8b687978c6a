#pragma once
// The rewards of tournament places, in the local rating groups and in the global rating.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/economy/RowLists.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class TournamentsPlaceRewardsData : public AbstractData {
public:
    // TournamentsData id.
    int32_t tournamentId = 0;
    // The range of places.
    int32_t minPlace = 0;
    int32_t maxPlace = 0;
    int32_t rewardId = 0;
    bool enabled = false;
    // A place of the global rating, else of the local rating group.
    bool isGlobal = false;

    KORV_SERIALIZABLE(TournamentsPlaceRewardsData)
};

class TournamentsPlaceRewardsDB : public AbstractDB<TournamentsPlaceRewardsDB, TournamentsPlaceRewardsData> {
public:
    static constexpr std::string_view CLASS_NAME = "TournamentsPlaceRewardsDB";
    using RewardsList = std::vector<const TournamentsPlaceRewardsData*>;

    std::string GetTableName() override { return "tournament_place_rewards"; }
    int32_t GetVersion() override { return 1; }

    // The tournament's enabled place rewards in load order, or null when it has none.
    static const RewardsList* GetLocalRewardsByTournamentId(int32_t tournamentId);
    static const RewardsList* GetGlobalRewardsByTournamentId(int32_t tournamentId);

protected:
    void ItemAdded(TournamentsPlaceRewardsData& item) override;
    void OnClear() override;

private:
    static inline RowLists<int32_t, TournamentsPlaceRewardsData> _localRewardsByTournament;
    static inline RowLists<int32_t, TournamentsPlaceRewardsData> _globalRewardsByTournament;
};

}  // namespace KorvaneServer::GameData
