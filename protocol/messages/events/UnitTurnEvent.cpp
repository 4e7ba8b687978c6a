/*
 * Describes the event that opens a unit's turn, in a table made by the callback given to Get.
 */
#include "protocol/messages/events/UnitTurnEvent.h"

#include "rules/cards/OutOfLineBuild.h"

namespace KorvaneServer::Events {

const korv::ClassInfo& UnitTurnEvent::StaticClassInfo() {
    using E = UnitTurnEvent;
    static constinit MadeOnce<korv::ClassInfo> table;
    return table.Get([] {
        // The name strings stand apart from the members, so renaming a member such as cardsDrawed
        // leaves its registered name unchanged.
        return korv::ClassBuilder<E, AbstractGameEvent>("UnitTurnEvent", "KorvaneServer.Events.UnitTurnEvent")
            .Field<&E::unitId>("unitId", 0)
            .Field<&E::cardsDrawed>("cardsDrawed", 1)
            .Field<&E::effortChange>("effortChange", 2)
            .Field<&E::isAFK>("isAFK", 3)
            .Field<&E::unitTurnIndex>("unitTurnIndex", 4)
            .Build();
    });
}

}  // namespace KorvaneServer::Events
