/*
 * Describes the death event, whose single member is a whole nested event held by unique_ptr, and
 * so null after default construction.
 */
#include "protocol/messages/events/UnitDiedEvent.h"

namespace KorvaneServer::Events {

const korv::ClassInfo& UnitDiedEvent::StaticClassInfo() {
    using E = UnitDiedEvent;
    static const korv::ClassInfo info =
        korv::ClassBuilder<E, AbstractGameEvent>("UnitDiedEvent", "KorvaneServer.Events.UnitDiedEvent")
            .Field<&E::cardUsedEvent>("cardUsedEvent", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Events
