#pragma once
// Ends a mate's rest for the price the client charged.

#include <cstdint>
#include <vector>

#include "account/AccountDataEnums.h"
#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class FinishMateRestRequest : public AbstractOperation {
    KORV_SERIALIZABLE(FinishMateRestRequest)

public:
    GameData::AccountDataEnums::PlayerUnits mate{};
    std::vector<int32_t> userPrice;

    FinishMateRestRequest() : AbstractOperation(OperationCodes::FinishMateRest) {}
};

}  // namespace KorvaneServer::Operations
