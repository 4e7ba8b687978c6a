/*
 * Declares a request without data or an ExecuteImpl override, so local execution is left to the
 * base class.
 */
#pragma once
// Resets the account's progress.

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class ResetAccountProgressRequest : public AbstractOperation {
    KORV_SERIALIZABLE(ResetAccountProgressRequest)

public:
    ResetAccountProgressRequest() : AbstractOperation(OperationCodes::ResetAccountProgress) {}
};

}  // namespace KorvaneServer::Operations
