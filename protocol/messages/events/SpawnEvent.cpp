/*
 * Lists the nine members of the spawn event in a table that is filled by a callback.
 */
#include "protocol/messages/events/SpawnEvent.h"

#include "rules/cards/OutOfLineBuild.h"

namespace KorvaneServer::Events {

const korv::ClassInfo& SpawnEvent::StaticClassInfo() {
    using E = SpawnEvent;
    // constinit requires the holder itself to be constant-initialised, so no constructor runs for
    // it when this function is entered. The ClassInfo comes from the lambda handed to Get.
    static constinit MadeOnce<korv::ClassInfo> table;
    return table.Get([] {
        return korv::ClassBuilder<E, AbstractGameEvent>("SpawnEvent", "KorvaneServer.Events.SpawnEvent")
            .Field<&E::unitId>("unitId", 0)
            .Field<&E::unitLevel>("unitLevel", 1)
            .Field<&E::deckId>("deckId", 2)
            .Field<&E::spawnerId>("spawnerId", 3)
            .Field<&E::cellIndex>("cellIndex", 4)
            .Field<&E::unitIndex>("unitIndex", 5)
            .Field<&E::cellI>("cellI", 6)
            .Field<&E::cellJ>("cellJ", 7)
            .Field<&E::turnIndex>("turnIndex", 8)
            .Build();
    });
}

}  // namespace KorvaneServer::Events
