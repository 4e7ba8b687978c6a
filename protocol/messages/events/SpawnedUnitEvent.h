#pragma once
// A unit was spawned, with what the client needs to build its copy of it.

#include <cstdint>

#include "protocol/messages/AbstractGameEvent.h"
#include "rules/units/UnitDirection.h"

namespace KorvaneServer::GameData {
class CellData;
}

namespace KorvaneServer::Events {

class SpawnedUnitEvent : public AbstractGameEvent {
    KORV_SERIALIZABLE(SpawnedUnitEvent)

public:
    int32_t unitId = 0;
    int32_t unitLevel = 0;
    int32_t deckId = 0;
    int32_t unitDataId = 0;
    int32_t cellI = 0;
    int32_t cellJ = 0;
    int32_t team = 0;
    int32_t direction = 0;
    int64_t turnIndex = 0;

    SpawnedUnitEvent() : AbstractGameEvent(EventId::SpawnedUnit) {}
    // The cell gives cellI and cellJ; the direction travels as its number.
    SpawnedUnitEvent(int32_t unitId, int32_t deckId, int32_t unitLevel, int32_t unitDataId,
                     const GameData::CellData& cell, int32_t team, UnitDirection direction, int64_t turnIndex);
};

}  // namespace KorvaneServer::Events
