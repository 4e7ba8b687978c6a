/*
 * Describes an event with one member, in a table made by the callback given to Get.
 */
#include "protocol/messages/events/UnitChangedDirectionEvent.h"

#include "rules/cards/OutOfLineBuild.h"

namespace KorvaneServer::Events {

// The enum member itself is registered, without the cast to int32_t that SpawnedUnitEvent makes
// for its direction.
const korv::ClassInfo& UnitChangedDirectionEvent::StaticClassInfo() {
    using E = UnitChangedDirectionEvent;
    static constinit MadeOnce<korv::ClassInfo> table;
    return table.Get([] {
        return korv::ClassBuilder<E, AbstractGameEvent>("UnitChangedDirectionEvent",
                                                        "KorvaneServer.Events.UnitChangedDirectionEvent")
            .Field<&E::direction>("direction", 0)
            .Build();
    });
}

}  // namespace KorvaneServer::Events
