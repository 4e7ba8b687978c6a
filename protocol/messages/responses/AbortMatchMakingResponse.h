#pragma once
// The answer to the abort match making request.

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class AbortMatchMakingResponse : public AbstractResponse {
    KORV_SERIALIZABLE(AbortMatchMakingResponse)

public:
    bool isAborted = false;

    AbortMatchMakingResponse() : AbstractResponse(OperationCodes::AbortMatchMaking) {}
};

}  // namespace KorvaneServer::Operations
