#pragma once
// The open booster request (no fields).

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class OpenBoosterRequest : public AbstractOperation {
    KORV_SERIALIZABLE(OpenBoosterRequest)

public:
    OpenBoosterRequest() : AbstractOperation(OperationCodes::OpenBooster) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
