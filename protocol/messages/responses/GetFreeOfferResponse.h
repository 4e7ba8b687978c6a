#pragma once
// The answer to the get free offer request.

#include <string>

#include "account/CashAndCardsReward.h"
#include "protocol/messages/AbstractResponse.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

class GetFreeOfferResponse : public AbstractResponse {
    KORV_SERIALIZABLE(GetFreeOfferResponse)

public:
    GameUtils::CashAndCardsReward reward;
    std::string offerStrId;

    GetFreeOfferResponse() : AbstractResponse(OperationCodes::GetFreeOffer) {}
};

}  // namespace KorvaneServer::Operations
