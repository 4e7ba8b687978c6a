#pragma once
// The base of the in-battle server events: the events this one caused in turn,
// in order, under key 251.

#include <memory>
#include <optional>
#include <vector>

#include "protocol/messages/AbstractEvent.h"

namespace KorvaneServer::Events {

class AbstractGameEvent : public AbstractEvent {
    KORV_SERIALIZABLE(AbstractGameEvent)

public:
    static constexpr uint8_t KEY_TRIGGERED_EVENTS = 251;

    // Null when the event caused none.
    std::optional<std::vector<std::unique_ptr<AbstractGameEvent>>> triggeredEvents;

    AbstractGameEvent() = default;
    explicit AbstractGameEvent(EventId eventId) : AbstractEvent(eventId) {}
};

}  // namespace KorvaneServer::Events
