#pragma once
// The answer to the get alter rewards request.

#include <cstdint>

#include "core/Dictionary.h"
#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class GetAlterRewardsResponse : public AbstractResponse {
    KORV_SERIALIZABLE(GetAlterRewardsResponse)

public:
    // One alternative reward of a challenge.
    class AlterRewardInfo : public korv::Serializable {
        KORV_SERIALIZABLE(AlterRewardInfo)

    public:
        int32_t id = 0;
        int32_t rewardItemId = 0;
        int32_t challengeId = 0;
    };

    korv::Dictionary<int32_t, korv::List<AlterRewardInfo>> AltRewards;

    GetAlterRewardsResponse() : AbstractResponse(OperationCodes::GetAlterReward) {}
};

}  // namespace KorvaneServer::Operations
