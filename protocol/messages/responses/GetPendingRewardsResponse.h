/*
 * Pairs a flag with an optional list of rewards.
 */
#pragma once
// The answer to the get pending rewards request.

#include <optional>
#include <vector>

#include "account/CashAndCardsReward.h"
#include "protocol/messages/AbstractResponse.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

class GetPendingRewardsResponse : public AbstractResponse {
    KORV_SERIALIZABLE(GetPendingRewardsResponse)

public:
    bool hasPendingRewards = false;
    // Has three states: no value, an empty vector or a filled one. Nothing here keeps it in step
    // with hasPendingRewards, so set both.
    std::optional<std::vector<GameUtils::CashAndCardsReward>> rewards;

    GetPendingRewardsResponse() : AbstractResponse(OperationCodes::GetPendingRewards) {}
};

}  // namespace KorvaneServer::Operations
