#pragma once
// The pvp tokens fill request (no fields).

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
