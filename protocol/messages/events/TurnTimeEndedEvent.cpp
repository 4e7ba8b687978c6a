/*
 * Describes an event without fields of its own, so the builder gets just the two names and the
 * base class.
 */
#include "protocol/messages/events/TurnTimeEndedEvent.h"

namespace KorvaneServer::Events {

const korv::ClassInfo& TurnTimeEndedEvent::StaticClassInfo() {
    using E = TurnTimeEndedEvent;
    static const korv::ClassInfo info =
        korv::ClassBuilder<E, AbstractGameEvent>("TurnTimeEndedEvent", "KorvaneServer.Events.TurnTimeEndedEvent")
            .Build();
    return info;
}

}  // namespace KorvaneServer::Events
