#pragma once
// The progressive daily login rewards: one reward group per day of a season.
// The account rules build the calendar of seasons from it.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class DailyRewardData : public AbstractData {
public:
    std::string strId;
    // Reward group of the day.
    int32_t rewardId = 0;
    // Index of the day within the season.
    int32_t day = 0;
    // Index of the season.
    int32_t season = 0;

    // The largest day or season index: the calendar sizes its lists by them.
    static constexpr int32_t MAX_INDEX = 1000;
    // Throws InvalidDataException naming the column when the day or the season is above MAX_INDEX.
    void Validate() const;

    KORV_SERIALIZABLE(DailyRewardData)
};

class DailyRewardsDB : public AbstractDB<DailyRewardsDB, DailyRewardData> {
public:
    static constexpr std::string_view CLASS_NAME = "DailyRewardsDB";
    static constexpr int32_t VERSION = 1;

    std::string GetTableName() override { return "progressive_rewards"; }
    int32_t GetVersion() override { return VERSION; }

protected:
    // The table keeps no index.
    void OnClear() override {}
};

}  // namespace KorvaneServer::GameData
