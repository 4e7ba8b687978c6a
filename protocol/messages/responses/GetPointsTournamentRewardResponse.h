#pragma once
// The answer to the get points tournament reward request.

#include "account/CashAndCardsReward.h"
#include "protocol/messages/AbstractResponse.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

class GetPointsTournamentRewardResponse : public AbstractResponse {
    KORV_SERIALIZABLE(GetPointsTournamentRewardResponse)

public:
    GameUtils::CashAndCardsReward reward;

    GetPointsTournamentRewardResponse() : AbstractResponse(OperationCodes::PointsTournamentReward) {}
};

}  // namespace KorvaneServer::Operations
