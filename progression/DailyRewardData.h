#pragma once
// One cell of the daily login reward dialog: its day, its reward group, the
// player's day in the season and whether a reward is due today.

#include <cstdint>

namespace KorvaneCommon::NewUI {

// One day cell's data.
struct DailyRewardData {
    DailyRewardData() = default;
    DailyRewardData(int32_t rewardDay, int32_t rewardId, int32_t playerDay, bool isRewardAvailable)
        : RewardDay(rewardDay), RewardId(rewardId), PlayerDay(playerDay), IsRewardAvailable(isRewardAvailable) {}
    int32_t RewardDay = 0;
    int32_t RewardId = 0;
    int32_t PlayerDay = 0;
    bool IsRewardAvailable = false;
};

}  // namespace KorvaneCommon::NewUI
