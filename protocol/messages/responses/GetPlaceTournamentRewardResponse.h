#pragma once
// The answer to the get place tournament reward request.

#include "account/CashAndCardsReward.h"
#include "protocol/messages/AbstractResponse.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

class GetPlaceTournamentRewardResponse : public AbstractResponse {
    KORV_SERIALIZABLE(GetPlaceTournamentRewardResponse)

public:
    GameUtils::CashAndCardsReward reward;

    GetPlaceTournamentRewardResponse() : AbstractResponse(OperationCodes::PlaceTournamentReward) {}
};

}  // namespace KorvaneServer::Operations
