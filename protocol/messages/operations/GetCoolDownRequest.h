#pragma once
// Asks for the running cooldowns.

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class GetCoolDownRequest : public AbstractOperation {
    KORV_SERIALIZABLE(GetCoolDownRequest)

public:
    GetCoolDownRequest() : AbstractOperation(OperationCodes::GetCoolDown) {}
};

}  // namespace KorvaneServer::Operations
