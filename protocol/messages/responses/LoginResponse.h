#pragma once
// The login server's answer: an error, the game server to connect to, and
// whether the user is new.

#include <optional>
#include <string>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class LoginResponse : public AbstractResponse {
    KORV_SERIALIZABLE(LoginResponse)

public:
    KORV_NESTED_ENUM(LoginError, int32_t, None = 0, ClientOutdated = 1, Maintenance = 2)

    LoginError error{};
    std::optional<std::string> gameServerAdress;
    bool isNewUser = false;

    LoginResponse() : AbstractResponse(OperationCodes::Login) {}
};

}  // namespace KorvaneServer::Operations
