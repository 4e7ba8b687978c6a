#pragma once
// The answer to the claim daily task reward request.

#include <optional>

#include "account/CashAndCardsReward.h"
#include "protocol/messages/AbstractResponse.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

class ClaimDailyTaskRewardResponse : public AbstractResponse {
    KORV_SERIALIZABLE(ClaimDailyTaskRewardResponse)

public:
    std::optional<GameUtils::CashAndCardsReward> reward;

    ClaimDailyTaskRewardResponse() : AbstractResponse(OperationCodes::ClaimDailyTaskReward) {}
};

}  // namespace KorvaneServer::Operations
