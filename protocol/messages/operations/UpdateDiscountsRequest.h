#pragma once
// The update discounts request.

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
