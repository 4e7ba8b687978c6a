#pragma once
// Stores the platform sign-in's refresh token on the server.

#include <cstdint>
#include <vector>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class SaveRefreshTokenRequest : public AbstractOperation {
    KORV_SERIALIZABLE(SaveRefreshTokenRequest)

public:
    std::vector<uint8_t> authenticationToken;

    SaveRefreshTokenRequest() : AbstractOperation(OperationCodes::SaveRefreshToken) {}
};

}  // namespace KorvaneServer::Operations
