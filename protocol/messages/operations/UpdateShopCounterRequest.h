/*
 * Pairs a counter id with a signed change to it.
 */
#pragma once
// Changes a shop purchase counter.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class UpdateShopCounterRequest : public AbstractOperation {
    KORV_SERIALIZABLE(UpdateShopCounterRequest)

public:
    // Starts at -1, so a request whose id was never set differs from one for counter 0.
    int32_t counterId = -1;
    int32_t delta = 0;

    // The operation code is named UpdateBuyCounter, unlike the class.
    UpdateShopCounterRequest() : AbstractOperation(OperationCodes::UpdateBuyCounter) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
