#pragma once
// Asks for the lobby's special messages.

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class LobbySpecialMessagesRequest : public AbstractOperation {
    KORV_SERIALIZABLE(LobbySpecialMessagesRequest)

public:
    LobbySpecialMessagesRequest() : AbstractOperation(OperationCodes::LobbySpecialMessages) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
