#pragma once
// The game server's sign-in answer: the account, replacement design-data files,
// and a game already prepared for the account.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "core/Dictionary.h"
#include "protocol/messages/AbstractResponse.h"
#include "protocol/messages/events/GameReadyEvent.h"

namespace KorvaneServer::Operations {

class AuthorizationResponse : public AbstractResponse {
    KORV_SERIALIZABLE(AuthorizationResponse)

public:
    KORV_NESTED_ENUM(AuthorizationError, int32_t, None = 0, ClientOutdated = 1)

    std::unique_ptr<GameData::AccountData> account;
    AuthorizationError error{};
    std::optional<korv::Dictionary<std::string, std::vector<uint8_t>>> dataBytes;
    bool isDailyRewardAvailable = false;
    std::unique_ptr<Events::GameReadyEvent> gameReadyEvent;
    bool enableAnalytics = false;
    std::optional<std::string> ip;
    std::optional<std::string> country;

    AuthorizationResponse() : AbstractResponse(OperationCodes::Authorize) {}
};

}  // namespace KorvaneServer::Operations
