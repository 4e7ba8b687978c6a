/*
 * Holds the daily reward answer, in which the reward itself may be absent while the day counters
 * are still present.
 */
#pragma once
// The answer to the get daily reward request.

#include <cstdint>
#include <optional>

#include "account/CashAndCardsReward.h"
#include "protocol/messages/AbstractResponse.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

class GetDailyRewardResponse : public AbstractResponse {
    KORV_SERIALIZABLE(GetDailyRewardResponse)

public:
    int32_t nextRewardDay = 0;
    std::optional<GameUtils::CashAndCardsReward> reward;
    // Zero until set, as are nextRewardSeason and rewardId, so 0 may also mean the value was not
    // filled in.
    int32_t lastRewardDay = 0;
    int32_t nextRewardSeason = 0;
    int32_t rewardId = 0;

    GetDailyRewardResponse() : AbstractResponse(OperationCodes::GetDailyReward) {}
};

}  // namespace KorvaneServer::Operations
