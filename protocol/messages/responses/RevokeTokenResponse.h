#pragma once
// The answer to the revoke token request.

#include <optional>
#include <string>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class RevokeTokenResponse : public AbstractResponse {
    KORV_SERIALIZABLE(RevokeTokenResponse)

public:
    bool success = false;
    std::optional<std::string> message;

    RevokeTokenResponse() : AbstractResponse(OperationCodes::RevokeToken) {}
};

}  // namespace KorvaneServer::Operations
