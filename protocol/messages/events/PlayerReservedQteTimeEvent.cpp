/*
 * Describes an event that adds no fields to its base: the builder chain goes straight to Build,
 * and the result is made on the first call and then shared.
 */
#include "protocol/messages/events/PlayerReservedQteTimeEvent.h"

namespace KorvaneServer::Events {

const korv::ClassInfo& PlayerReservedQteTimeEvent::StaticClassInfo() {
    using E = PlayerReservedQteTimeEvent;
    static const korv::ClassInfo info =
        korv::ClassBuilder<E, AbstractGameEvent>("PlayerReservedQteTimeEvent",
                                                 "KorvaneServer.Events.PlayerReservedQteTimeEvent")
            .Build();
    return info;
}

}  // namespace KorvaneServer::Events
