/*
 * Carries the id of one offer under its own operation code; ExecuteImpl is not overridden, so the
 * base class decides local execution.
 */
#pragma once
// Claims a free offer.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class GetFreeOfferRequest : public AbstractOperation {
    KORV_SERIALIZABLE(GetFreeOfferRequest)

public:
    int32_t offerId = 0;

    GetFreeOfferRequest() : AbstractOperation(OperationCodes::GetFreeOffer) {}
};

}  // namespace KorvaneServer::Operations
