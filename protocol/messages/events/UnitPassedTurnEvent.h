#pragma once
// The current unit passed its turn.

#include <cstdint>

#include "protocol/messages/AbstractGameEvent.h"

namespace KorvaneServer::Events {

class UnitPassedTurnEvent : public AbstractGameEvent {
    KORV_SERIALIZABLE(UnitPassedTurnEvent)

public:
    UnitPassedTurnEvent() : AbstractGameEvent(EventId::UnitPassedTurn) {}
};

}  // namespace KorvaneServer::Events
