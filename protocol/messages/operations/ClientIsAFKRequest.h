#pragma once
// The client is afk request (no fields).

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class ClientIsAFKRequest : public AbstractOperation {
    KORV_SERIALIZABLE(ClientIsAFKRequest)

public:
    ClientIsAFKRequest() : AbstractOperation(OperationCodes::ClientIsAFK) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
