#pragma once
// The answer to the claim battle pass reward request.

#include "account/CashAndCardsReward.h"
#include "protocol/messages/AbstractResponse.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

class ClaimBattlePassRewardResponse : public AbstractResponse {
    KORV_SERIALIZABLE(ClaimBattlePassRewardResponse)

public:
    GameUtils::CashAndCardsReward reward;

    ClaimBattlePassRewardResponse() : AbstractResponse(OperationCodes::ClaimBattlePassReward) {}
};

}  // namespace KorvaneServer::Operations
