#pragma once
// The answer to the buy subs offer request.

#include <cstdint>
#include <vector>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class BuySubsOfferResponse : public AbstractResponse {
    KORV_SERIALIZABLE(BuySubsOfferResponse)

public:
    std::vector<int32_t> Cash;

    BuySubsOfferResponse() : AbstractResponse(OperationCodes::BuySubscriptionOffer) {}
};

}  // namespace KorvaneServer::Operations
