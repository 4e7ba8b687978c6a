/*
 * Describes the status removal event through a table built on the first call, pairing each of its
 * three members with a name and a number.
 */
#include "protocol/messages/events/RemoveStatusEvent.h"

namespace KorvaneServer::Events {

const korv::ClassInfo& RemoveStatusEvent::StaticClassInfo() {
    using E = RemoveStatusEvent;
    static const korv::ClassInfo info =
        korv::ClassBuilder<E, AbstractGameEvent>("RemoveStatusEvent", "KorvaneServer.Events.RemoveStatusEvent")
            .Field<&E::unitId>("unitId", 0)
            .Field<&E::statusId>("statusId", 1)
            .Field<&E::isHidden>("isHidden", 2)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Events
