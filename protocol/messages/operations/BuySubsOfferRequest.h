/*
 * Declares a request with a cash vector and an offer id, both listed in its class info.
 */
#pragma once
// Buys a subscription offer for a price.

#include <cstdint>
#include <vector>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class BuySubsOfferRequest : public AbstractOperation {
    KORV_SERIALIZABLE(BuySubsOfferRequest)

public:
    std::vector<int32_t> Cash;
    // Stays in the request; the local answer copies Cash but not this id.
    int32_t SubsOfferId = 0;

    BuySubsOfferRequest() : AbstractOperation(OperationCodes::BuySubscriptionOffer) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
