#pragma once
// The answer to the client is afk request.

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class ClientIsAFKResponse : public AbstractResponse {
    KORV_SERIALIZABLE(ClientIsAFKResponse)

public:
    ClientIsAFKResponse() : AbstractResponse(OperationCodes::ClientIsAFK) {}
};

}  // namespace KorvaneServer::Operations
