#pragma once
// The answer to the purchase rating counter request.

#include <cstdint>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class PurchaseRatingCounterResponse : public AbstractResponse {
    KORV_SERIALIZABLE(PurchaseRatingCounterResponse)

public:
    int32_t ratingDelta = 0;

    PurchaseRatingCounterResponse() : AbstractResponse(OperationCodes::PurchaseRatingCounter) {}
};

}  // namespace KorvaneServer::Operations
