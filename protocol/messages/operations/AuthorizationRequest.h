#pragma once
// Signs in to the game server with the device's description and the digest of
// every design-data file the client holds; sent encrypted.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "data/economy/Store.h"
#include "protocol/messages/AbstractOperation.h"
#include "protocol/messages/GameType.h"

namespace KorvaneServer::Operations {

class AuthorizationRequest : public AbstractOperation {
    KORV_SERIALIZABLE(AuthorizationRequest)

public:
    std::string login;
    std::optional<std::string> userName;
    std::optional<korv::Dictionary<std::string, std::vector<uint8_t>>> dataHashes;
    bool isRecconecting = false;
    bool continueMatchMaking = false;
    int64_t lastAuthorizationTime = 0;
    std::optional<std::string> deviceId;
    std::optional<std::string> deviceModel;
    KorvaneServer::Store provider{};
    std::optional<std::string> buildType;
    std::optional<std::string> oldGameCenterId;
    KorvaneServer::GameType gameType{};

    AuthorizationRequest() : AbstractOperation(OperationCodes::Authorize) {}
};

}  // namespace KorvaneServer::Operations
