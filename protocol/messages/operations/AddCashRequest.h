#pragma once
// Adds a cash array to the account.

#include <cstdint>
#include <vector>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class AddCashRequest : public AbstractOperation {
    KORV_SERIALIZABLE(AddCashRequest)

public:
    std::vector<int32_t> cash;

    AddCashRequest() : AbstractOperation(OperationCodes::AddCash) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
