#pragma once
// Tells the server that the player left the application during a PvP game.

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
