#pragma once
// The time of a PvP turn ran out.

#include <cstdint>

#include "protocol/messages/AbstractGameEvent.h"

namespace KorvaneServer::Events {

class TurnTimeEndedEvent : public AbstractGameEvent {
    KORV_SERIALIZABLE(TurnTimeEndedEvent)

public:
    TurnTimeEndedEvent() : AbstractGameEvent(EventId::TurnTimeEnded) {}
};

}  // namespace KorvaneServer::Events
