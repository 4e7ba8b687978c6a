#pragma once
// Stops the search for a PvP opponent, or asks to play the bot instead.

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class AbortMatchMakingRequest : public AbstractOperation {
    KORV_SERIALIZABLE(AbortMatchMakingRequest)

public:
    bool playWithBot = false;

    AbortMatchMakingRequest() : AbstractOperation(OperationCodes::AbortMatchMaking) {}
};

}  // namespace KorvaneServer::Operations
