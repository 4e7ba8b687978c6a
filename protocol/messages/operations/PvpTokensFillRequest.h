#pragma once
// Asks for the PvP tokens refilled since the last check.

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class PvpTokensFillRequest : public AbstractOperation {
    KORV_SERIALIZABLE(PvpTokensFillRequest)

public:
    PvpTokensFillRequest() : AbstractOperation(OperationCodes::TokensFill) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
