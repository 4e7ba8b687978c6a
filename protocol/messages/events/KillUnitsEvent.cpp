/*
 * Describes KillUnitsEvent to the serializer: the list of unit ids as number 0 and the
 * forGameEvent flag as number 1, both non-optional.
 */
#include "protocol/messages/events/KillUnitsEvent.h"

namespace KorvaneServer::Events {

const korv::ClassInfo& KillUnitsEvent::StaticClassInfo() {
    using E = KillUnitsEvent;
    static const korv::ClassInfo info =
        korv::ClassBuilder<E, AbstractGameEvent>("KillUnitsEvent", "KorvaneServer.Events.KillUnitsEvent")
            .Field<&E::unitIds>("unitIds", 0)
            .Field<&E::forGameEvent>("forGameEvent", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Events
