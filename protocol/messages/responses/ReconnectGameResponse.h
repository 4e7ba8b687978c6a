#pragma once
// The running battle in the saved-battle format, with the session's turn and
// the time left of the current PvP turn.

#include <cstdint>
#include <vector>

#include "protocol/messages/AbstractResponse.h"
#include "protocol/messages/GameType.h"

namespace KorvaneServer::Operations {

class ReconnectGameResponse : public AbstractResponse {
    KORV_SERIALIZABLE(ReconnectGameResponse)

public:
    std::vector<uint8_t> savedGame;
    bool isPvp = false;
    int32_t turnIndex = 0;
    int32_t timeRemaining = 0;
    KorvaneServer::GameType gameType{};
    int32_t selectedWave = 0;

    ReconnectGameResponse() : AbstractResponse(OperationCodes::ReconnectGame) {}
};

}  // namespace KorvaneServer::Operations
