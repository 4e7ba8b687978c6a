#pragma once
// Buys more of a rating counter (such as the skulls mode's PvP wins).

#include "account/AccountData.h"
#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class PurchaseRatingCounterRequest : public AbstractOperation {
    KORV_SERIALIZABLE(PurchaseRatingCounterRequest)

public:
    GameData::AccountData::PlayerRating rating{};

    PurchaseRatingCounterRequest() : AbstractOperation(OperationCodes::PurchaseRatingCounter) {}
};

}  // namespace KorvaneServer::Operations
