#pragma once
// The abort match making request.

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class AbortMatchMakingRequest : public AbstractOperation {
    KORV_SERIALIZABLE(AbortMatchMakingRequest)

public:
    bool playWithBot = false;

    AbortMatchMakingRequest() : AbstractOperation(OperationCodes::AbortMatchMaking) {}
};

}  // namespace KorvaneServer::Operations
