/*
 * Carries one flag, false by default or taken from the constructor argument.
 */
#pragma once
// The answer to the reset account progress request.

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class ResetAccountProgressResponse : public AbstractResponse {
    KORV_SERIALIZABLE(ResetAccountProgressResponse)

public:
    bool isReset = false;

    ResetAccountProgressResponse() : AbstractResponse(OperationCodes::ResetAccountProgress) {}
    // Not explicit, so a bare bool converts to this response where one is expected.
    ResetAccountProgressResponse(bool isReset)
        : AbstractResponse(OperationCodes::ResetAccountProgress), isReset(isReset) {}
};

}  // namespace KorvaneServer::Operations
