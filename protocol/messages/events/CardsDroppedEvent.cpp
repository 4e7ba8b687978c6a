/*
 * Describes CardsDroppedEvent to the serializer: the unit, the dropped positions and the drawn
 * cards, bound as numbers 0 to 2, with none of them optional.
 */
#include "protocol/messages/events/CardsDroppedEvent.h"

namespace KorvaneServer::Events {

const korv::ClassInfo& CardsDroppedEvent::StaticClassInfo() {
    using E = CardsDroppedEvent;
    static const korv::ClassInfo info =
        korv::ClassBuilder<E, AbstractGameEvent>("CardsDroppedEvent", "KorvaneServer.Events.CardsDroppedEvent")
            .Field<&E::unitId>("unitId", 0)
            .Field<&E::cardsDroppedIndexes>("cardsDroppedIndexes", 1)
            .Field<&E::cardsDrawed>("cardsDrawed", 2)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Events
