#include "protocol/messages/AbstractEvent.h"

#include "protocol/messages/AbstractGameEvent.h"

namespace KorvaneServer::Events {

const korv::ClassInfo& AbstractEvent::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<AbstractEvent>("AbstractEvent", "KorvaneServer.Events.AbstractEvent",
                                          korv::SendableMarker::Own)
            .Field<&AbstractEvent::id>("id", KEY_EVENT_ID)
            .Build();
    return info;
}

const korv::ClassInfo& AbstractGameEvent::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<AbstractGameEvent, AbstractEvent>("AbstractGameEvent",
                                                             "KorvaneServer.Events.AbstractGameEvent")
            .Optional<&AbstractGameEvent::triggeredEvents>("triggeredEvents", KEY_TRIGGERED_EVENTS)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Events
