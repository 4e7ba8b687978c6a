#pragma once
// Signs in to the login server, which names the game server. It has no local answer.

#include <optional>
#include <string>

#include "data/economy/Store.h"
#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class LoginRequest : public AbstractOperation {
    KORV_SERIALIZABLE(LoginRequest)

public:
    std::string login;
    bool isTutorialStarting = false;
    std::optional<std::string> clientVersion;
    std::optional<std::string> deviceId;
    KorvaneServer::Store provider{};

    LoginRequest() : AbstractOperation(OperationCodes::Login) {}

    // Kept on the client, never sent.
    bool isNewUser = false;

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
