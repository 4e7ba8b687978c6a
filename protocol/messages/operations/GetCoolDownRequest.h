#pragma once
// The get cool down request (no fields).

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class GetCoolDownRequest : public AbstractOperation {
    KORV_SERIALIZABLE(GetCoolDownRequest)

public:
    GetCoolDownRequest() : AbstractOperation(OperationCodes::GetCoolDown) {}
};

}  // namespace KorvaneServer::Operations
