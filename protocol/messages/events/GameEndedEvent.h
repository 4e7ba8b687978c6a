#pragma once
// The battle ended; the winning team, -1 for none.

#include <cstdint>

#include "protocol/messages/AbstractGameEvent.h"

namespace KorvaneServer::Events {

class GameEndedEvent : public AbstractGameEvent {
    KORV_SERIALIZABLE(GameEndedEvent)

public:
    int32_t winnerTeamId = 0;

    GameEndedEvent() : AbstractGameEvent(EventId::GameEnded) {}
    explicit GameEndedEvent(int32_t winnerTeamId) : AbstractGameEvent(EventId::GameEnded), winnerTeamId(winnerTeamId) {}
};

}  // namespace KorvaneServer::Events
