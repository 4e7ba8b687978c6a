#pragma once
// The PvP turn timer's value, with the request's time sent back.

#include <cstdint>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class PlayerReadyForTurnResponse : public AbstractResponse {
    KORV_SERIALIZABLE(PlayerReadyForTurnResponse)

public:
    int64_t currentTimerValueMs = 0;
    int64_t clientTime = 0;

    PlayerReadyForTurnResponse() : AbstractResponse(OperationCodes::PlayerReadyForTurn) {}
};

}  // namespace KorvaneServer::Operations
