#pragma once
// A trigger zone of the level: its cells and the units now inside it.

#include <vector>

#include "rules/board/QuestObjectData.h"

namespace KorvaneServer {
class ServerUnit;
}

namespace KorvaneServer::GameData {

class CellData;

class TriggerZoneData : public QuestObjectData {
public:
    std::vector<CellData*> cells;
    // The zone reports only units that end a move in it.
    bool reactOnLastStep = false;

    const std::vector<ServerUnit*>& GetUnitsInZone() const { return _unitsInZone; }
    // Whether the unit standing at the cell is inside the zone; sends
    // EnterTriggerZone through the unit's board as the zone's rules say.
    bool Visit(ServerUnit* unit, CellData* cell, bool isLastStep);
    void RemoveUnit(ServerUnit* unit);

private:
    std::vector<ServerUnit*> _unitsInZone;
};

}  // namespace KorvaneServer::GameData
