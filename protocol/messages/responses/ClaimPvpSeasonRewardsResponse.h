#pragma once
// The answer to the claim pvp season rewards request.

#include <vector>

#include "account/CashAndCardsReward.h"
#include "protocol/messages/AbstractResponse.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

class ClaimPvpSeasonRewardsResponse : public AbstractResponse {
    KORV_SERIALIZABLE(ClaimPvpSeasonRewardsResponse)

public:
    std::vector<GameUtils::CashAndCardsReward> rewards;

    ClaimPvpSeasonRewardsResponse() : AbstractResponse(OperationCodes::ClaimPvpSeasonRewards) {}
};

}  // namespace KorvaneServer::Operations
