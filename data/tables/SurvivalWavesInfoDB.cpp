/*
 * Describes a survival wave row and lists the waves open to an account. The header's template
 * wraps the account in a callback, so the scan here needs no account type.
 */
#include "data/tables/SurvivalWavesInfoDB.h"


namespace KorvaneServer::GameData {

const korv::ClassInfo& SurvivalWaveInfoData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<SurvivalWaveInfoData, AbstractData>("SurvivalWaveInfoData",
                                                               "KorvaneServer.GameData.SurvivalWaveInfoData")
            .Field<&SurvivalWaveInfoData::ChallengeId>("ChallengeId", 1, "challenge_id")
            .Field<&SurvivalWaveInfoData::RewardId>("RewardId", 2, "reward_id")
            .Field<&SurvivalWaveInfoData::ChanceRewardId>("ChanceRewardId", 3, "chance_reward")
            .Build();
    return info;
}

std::vector<int32_t> SurvivalWavesInfoDB::AvailableWaves(const std::function<bool(int32_t)>& isChallengeCompleted) {
    std::vector<int32_t> waves;
    // The test for 0 comes first, so the callback is not called for waves without a challenge. An
    // empty table gives an empty list.
    for (const SurvivalWaveInfoData* wave : Iterator())
        if (wave->ChallengeId == 0 || isChallengeCompleted(wave->ChallengeId)) waves.push_back(wave->id);
    return waves;
}

}  // namespace KorvaneServer::GameData
