/*
 * Holds the ids, level, positions and turn of a spawn, with every member zero until set or passed
 * in.
 */
#pragma once
// A spawner placed a unit: which spawner, its cell and the unit's place in the spawner's list.

#include <cstdint>

#include "protocol/messages/AbstractGameEvent.h"

namespace KorvaneServer::Events {

class SpawnEvent : public AbstractGameEvent {
    KORV_SERIALIZABLE(SpawnEvent)

public:
    int32_t unitId = 0;
    int32_t unitLevel = 0;
    int32_t deckId = 0;
    int32_t spawnerId = 0;
    int32_t cellIndex = 0;
    int32_t unitIndex = 0;
    int32_t cellI = 0;
    int32_t cellJ = 0;
    int64_t turnIndex = 0;

    SpawnEvent() : AbstractGameEvent(EventId::Spawn) {}
    // The parameters do not follow the member order: deckId comes before unitLevel, and turnIndex
    // before cellI and cellJ. All are integers, so a swapped pair still compiles. A call starting
    // with 7, 3, 5 gives unitId 7, deckId 3 and unitLevel 5.
    SpawnEvent(int32_t unitId, int32_t deckId, int32_t unitLevel, int32_t spawnerId, int32_t cellIndex,
               int32_t unitIndex, int64_t turnIndex, int32_t cellI, int32_t cellJ)
        : AbstractGameEvent(EventId::Spawn),
          unitId(unitId),
          unitLevel(unitLevel),
          deckId(deckId),
          spawnerId(spawnerId),
          cellIndex(cellIndex),
          unitIndex(unitIndex),
          cellI(cellI),
          cellJ(cellJ),
          turnIndex(turnIndex) {}
};

}  // namespace KorvaneServer::Events
