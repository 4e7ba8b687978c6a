#pragma once
// Finishes the cooldown of a key now, for a price.

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class FinishCoolDownRequest : public AbstractOperation {
    KORV_SERIALIZABLE(FinishCoolDownRequest)

public:
    std::string key;
    std::vector<int32_t> price;

    FinishCoolDownRequest() : AbstractOperation(OperationCodes::FinishCoolDown) {}
};

}  // namespace KorvaneServer::Operations
