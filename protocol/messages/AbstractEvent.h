#pragma once
// The base of every server event: its id under key 254. An event read from a
// table without a class id is a plain AbstractEvent.

#include "data/serialization/Serializable.h"
#include "protocol/messages/EventId.h"

namespace KorvaneServer::Events {

class AbstractEvent : public korv::Serializable {
    KORV_SERIALIZABLE(AbstractEvent)

public:
    static constexpr uint8_t KEY_EVENT_ID = 254;

    EventId id = EventId::Deauthorized;

    AbstractEvent() = default;
    explicit AbstractEvent(EventId eventId) : id(eventId) {}
};

}  // namespace KorvaneServer::Events
