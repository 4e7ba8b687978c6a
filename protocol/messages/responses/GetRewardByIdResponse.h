#pragma once
// The answer to the get reward by id request.

#include "account/CashAndCardsReward.h"
#include "protocol/messages/AbstractResponse.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

class GetRewardByIdResponse : public AbstractResponse {
    KORV_SERIALIZABLE(GetRewardByIdResponse)

public:
    GameUtils::CashAndCardsReward reward;

    GetRewardByIdResponse() : AbstractResponse(OperationCodes::GetRewardById) {}
};

}  // namespace KorvaneServer::Operations
