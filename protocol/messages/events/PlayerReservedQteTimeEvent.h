#pragma once
// A player reserved time for a quick-time aim.

#include <cstdint>

#include "protocol/messages/AbstractGameEvent.h"

namespace KorvaneServer::Events {

class PlayerReservedQteTimeEvent : public AbstractGameEvent {
    KORV_SERIALIZABLE(PlayerReservedQteTimeEvent)

public:
    PlayerReservedQteTimeEvent() : AbstractGameEvent(EventId::PlayerReservedQteTime) {}
};

}  // namespace KorvaneServer::Events
