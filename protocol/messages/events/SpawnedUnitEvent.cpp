/*
 * Fills the spawned unit event from a board cell and plain values, and describes its nine members
 * in a table built once.
 */
#include "protocol/messages/events/SpawnedUnitEvent.h"

#include "rules/board/CellData.h"

namespace KorvaneServer::Events {

// Takes i and j out of the cell during construction, so the event keeps no reference to it. deckId
// comes before unitLevel here, while the members and the table have them the other way round; both
// are int32_t, so a swap compiles unnoticed.
SpawnedUnitEvent::SpawnedUnitEvent(int32_t unitId, int32_t deckId, int32_t unitLevel, int32_t unitDataId,
                                   const GameData::CellData& cell, int32_t team, UnitDirection direction,
                                   int64_t turnIndex)
    : AbstractGameEvent(EventId::SpawnedUnit),
      unitId(unitId),
      unitLevel(unitLevel),
      deckId(deckId),
      unitDataId(unitDataId),
      cellI(cell.i),
      cellJ(cell.j),
      team(team),
      direction(static_cast<int32_t>(direction)),
      turnIndex(turnIndex) {}

const korv::ClassInfo& SpawnedUnitEvent::StaticClassInfo() {
    using E = SpawnedUnitEvent;
    static const korv::ClassInfo info =
        korv::ClassBuilder<E, AbstractGameEvent>("SpawnedUnitEvent", "KorvaneServer.Events.SpawnedUnitEvent")
            .Field<&E::unitId>("unitId", 0)
            .Field<&E::unitLevel>("unitLevel", 1)
            .Field<&E::deckId>("deckId", 2)
            .Field<&E::unitDataId>("unitDataId", 3)
            .Field<&E::cellI>("cellI", 4)
            .Field<&E::cellJ>("cellJ", 5)
            .Field<&E::team>("team", 6)
            .Field<&E::direction>("direction", 7)
            .Field<&E::turnIndex>("turnIndex", 8)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Events
