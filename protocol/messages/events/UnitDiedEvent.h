#pragma once
// A unit died and its death card fired: the use of that card.

#include <memory>

#include "protocol/messages/events/CardUsedEvent.h"

namespace KorvaneServer::Events {

class UnitDiedEvent : public AbstractGameEvent {
    KORV_SERIALIZABLE(UnitDiedEvent)

public:
    std::unique_ptr<CardUsedEvent> cardUsedEvent;

    UnitDiedEvent() : AbstractGameEvent(EventId::UnitDied) {}
    explicit UnitDiedEvent(std::unique_ptr<CardUsedEvent> cardUsedEvent)
        : AbstractGameEvent(EventId::UnitDied), cardUsedEvent(std::move(cardUsedEvent)) {}
};

}  // namespace KorvaneServer::Events
