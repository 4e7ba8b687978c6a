#pragma once
// Asks for the shop's current discounts for a store.

#include "data/economy/Store.h"
#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class UpdateDiscountsRequest : public AbstractOperation {
    KORV_SERIALIZABLE(UpdateDiscountsRequest)

public:
    KorvaneServer::Store clientStore{};

    UpdateDiscountsRequest() : AbstractOperation(OperationCodes::UpdateDiscounts) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
