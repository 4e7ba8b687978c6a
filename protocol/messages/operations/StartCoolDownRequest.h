#pragma once
// Starts the cooldown of a key.

#include <string>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class StartCoolDownRequest : public AbstractOperation {
    KORV_SERIALIZABLE(StartCoolDownRequest)

public:
    std::string key;

    StartCoolDownRequest() : AbstractOperation(OperationCodes::StartCoolDown) {}
};

}  // namespace KorvaneServer::Operations
