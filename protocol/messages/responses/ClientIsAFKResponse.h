#pragma once
// The local answer to the AFK report; a received one is a plain answer.

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class ClientIsAFKResponse : public AbstractResponse {
    KORV_SERIALIZABLE(ClientIsAFKResponse)

public:
    ClientIsAFKResponse() : AbstractResponse(OperationCodes::ClientIsAFK) {}
};

}  // namespace KorvaneServer::Operations
