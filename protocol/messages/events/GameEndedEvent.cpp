/*
 * Describes GameEndedEvent to the serializer, with the winning team as its one own member, bound
 * as a non-optional field.
 */
#include "protocol/messages/events/GameEndedEvent.h"

namespace KorvaneServer::Events {

const korv::ClassInfo& GameEndedEvent::StaticClassInfo() {
    using E = GameEndedEvent;
    static const korv::ClassInfo info =
        korv::ClassBuilder<E, AbstractGameEvent>("GameEndedEvent", "KorvaneServer.Events.GameEndedEvent")
            .Field<&E::winnerTeamId>("winnerTeamId", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Events
