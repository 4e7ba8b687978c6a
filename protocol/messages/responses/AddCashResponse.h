#pragma once
// The answer to the add cash request.

#include <cstdint>
#include <vector>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class AddCashResponse : public AbstractResponse {
    KORV_SERIALIZABLE(AddCashResponse)

public:
    std::vector<int32_t> cash;

    AddCashResponse() : AbstractResponse(OperationCodes::AddCash) {}
};

}  // namespace KorvaneServer::Operations
