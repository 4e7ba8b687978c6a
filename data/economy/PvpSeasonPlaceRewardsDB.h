#pragma once
// The rewards of the final places of a PvP season.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Dictionary.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class PvpSeasonPlaceRewardsData : public AbstractData {
public:
    // The range of places, both included.
    int32_t firstPlace = 0;
    int32_t lastPlace = 0;
    int32_t rewardId = 0;

    KORV_SERIALIZABLE(PvpSeasonPlaceRewardsData)
};

class PvpSeasonPlaceRewardsDB : public AbstractDB<PvpSeasonPlaceRewardsDB, PvpSeasonPlaceRewardsData> {
public:
    static constexpr std::string_view CLASS_NAME = "PvpSeasonPlaceRewardsDB";

    std::string GetTableName() override { return "pvp_season_place_rewards"; }
    int32_t GetVersion() override { return 1; }

    // The highest lastPlace of all rows; 0 for an empty table.
    static int32_t GetLastRewardablePlace();
    // The reward of the first row in load order whose range holds the place, or 0.
    static int32_t GetRewardIdForPlace(int32_t place);

protected:
    void ItemAdded(PvpSeasonPlaceRewardsData& item) override;
    void OnClear() override;

private:
    static inline korv::HashSet<const PvpSeasonPlaceRewardsData*> _rewardsForPlaces;
};

}  // namespace KorvaneServer::GameData
