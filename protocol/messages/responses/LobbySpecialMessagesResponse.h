#pragma once
// The answer to the lobby special messages request.

#include <cstdint>
#include <string>

#include "data/economy/Store.h"
#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class LobbySpecialMessagesResponse : public AbstractResponse {
    KORV_SERIALIZABLE(LobbySpecialMessagesResponse)

public:
    // A message of the lobby until endTime ("yyyy-MM-dd HH:mm:ss"), opening a screen with an argument.
    class LobbySpecialMessage : public korv::Serializable {
        KORV_SERIALIZABLE(LobbySpecialMessage)

    public:
        int32_t id = 0;
        std::string endTime;
        std::string headerTextKey;
        std::string messageTextKey;
        int32_t screenId = 0;
        int32_t argument = 0;
        // Kept on the client, never sent.
        KorvaneServer::Store store{};
    };

    korv::List<LobbySpecialMessage> specialMessages;

    LobbySpecialMessagesResponse() : AbstractResponse(OperationCodes::LobbySpecialMessages) {}
    LobbySpecialMessagesResponse(korv::List<LobbySpecialMessage> specialMessages)
        : AbstractResponse(OperationCodes::LobbySpecialMessages), specialMessages(std::move(specialMessages)) {}
};

}  // namespace KorvaneServer::Operations
