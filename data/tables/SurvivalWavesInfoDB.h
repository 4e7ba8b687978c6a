#pragma once
// The survival-waves table: which survival waves exist, what opens each and
// what it rewards.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class SurvivalWaveInfoData : public AbstractData {
public:
    // The challenge that opens the wave; 0 for none.
    int32_t ChallengeId = 0;
    // The reward group of the wave.
    int32_t RewardId = 0;
    // The reward group of the wave's chance reward.
    int32_t ChanceRewardId = 0;

    KORV_SERIALIZABLE(SurvivalWaveInfoData)
};

class SurvivalWavesInfoDB : public AbstractDB<SurvivalWavesInfoDB, SurvivalWaveInfoData> {
public:
    static constexpr std::string_view CLASS_NAME = "SurvivalWavesInfoDB";

    std::string GetTableName() override { return "survival_waves_info"; }
    int32_t GetVersion() override { return 1; }

    // The ids, in table order, of the waves that need no challenge or whose
    // challenge the account has completed.
    template <class Account>
    static std::vector<int32_t> GetAvailableWaves(const Account& accountData) {
        return AvailableWaves(
            [&accountData](int32_t challengeId) { return accountData.IsChallengeCompleted(challengeId); });
    }

private:
    static std::vector<int32_t> AvailableWaves(const std::function<bool(int32_t)>& isChallengeCompleted);
};

}  // namespace KorvaneServer::GameData
