/*
 * Describes an event whose meaning lies in its type alone, with no field registered beyond the
 * base class.
 */
#include "protocol/messages/events/UnitPassedTurnEvent.h"

namespace KorvaneServer::Events {

const korv::ClassInfo& UnitPassedTurnEvent::StaticClassInfo() {
    using E = UnitPassedTurnEvent;
    static const korv::ClassInfo info =
        korv::ClassBuilder<E, AbstractGameEvent>("UnitPassedTurnEvent", "KorvaneServer.Events.UnitPassedTurnEvent")
            .Build();
    return info;
}

}  // namespace KorvaneServer::Events
