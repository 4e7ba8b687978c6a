/*
 * Describes the fields of the two event bases for serialization, each table being built from a
 * lambda when asked for. AbstractGameEvent names AbstractEvent as its parent, so its own table
 * adds just key 251 and leaves the id under 254 to the parent's.
 */
#include "protocol/messages/AbstractEvent.h"

#include "protocol/messages/AbstractGameEvent.h"
#include "rules/cards/OutOfLineBuild.h"

namespace KorvaneServer::Events {

const korv::ClassInfo& AbstractEvent::StaticClassInfo() {
    static constinit MadeOnce<korv::ClassInfo> table;
    return table.Get([] {
        return korv::ClassBuilder<AbstractEvent>("AbstractEvent", "KorvaneServer.Events.AbstractEvent",
                                                 korv::SendableMarker::Own)
            .Field<&AbstractEvent::id>("id", KEY_EVENT_ID)
            .Build();
    });
}

// Defined here beside its parent's table although the class has its own header.
const korv::ClassInfo& AbstractGameEvent::StaticClassInfo() {
    static constinit MadeOnce<korv::ClassInfo> table;
    return table.Get([] {
        return korv::ClassBuilder<AbstractGameEvent, AbstractEvent>("AbstractGameEvent",
                                                                    "KorvaneServer.Events.AbstractGameEvent")
            .Optional<&AbstractGameEvent::triggeredEvents>("triggeredEvents", KEY_TRIGGERED_EVENTS)
            .Build();
    });
}

}  // namespace KorvaneServer::Events
