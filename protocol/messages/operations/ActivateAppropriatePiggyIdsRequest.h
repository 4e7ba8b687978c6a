/*
 * Declares a request with one count, zero until set, whose local answer comes from its own
 * override.
 */
#pragma once
// Activates the piggybanks that fit the account.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class ActivateAppropriatePiggyIdsRequest : public AbstractOperation {
    KORV_SERIALIZABLE(ActivateAppropriatePiggyIdsRequest)

public:
    int32_t piggiesAmount = 0;

    ActivateAppropriatePiggyIdsRequest() : AbstractOperation(OperationCodes::ActivateAppropriatePiggyIds) {}

protected:
    // Protected, so code outside the class hierarchy cannot call it directly.
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
