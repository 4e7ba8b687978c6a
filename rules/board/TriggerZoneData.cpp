#include "rules/board/TriggerZoneData.h"

#include <algorithm>

#include "rules/board/LevelData.h"

namespace KorvaneServer::GameData {

bool TriggerZoneData::Visit(ServerUnit* unit, CellData* cell, bool isLastStep) {
    if (!unit || !cell || !unit->GetLevelData() || !unit->CanVisitTriggerZone()) return false;
    // Whether a cell of the unit's block there lies in the zone; the block is looked at in place
    // (a block of no cells lies nowhere).
    const auto outside = [this](const CellData* occupied) {
        return !occupied || std::find(cells.begin(), cells.end(), occupied) == cells.end();
    };
    const bool inside = unit->size >= 1 && !unit->EveryOccupiedCell(cell, outside);
    if (!inside) {
        RemoveUnit(unit);
        return false;
    }
    const bool wasInside = std::find(_unitsInZone.begin(), _unitsInZone.end(), unit) != _unitsInZone.end();
    if (wasInside && !reactOnLastStep) return false;
    if (!wasInside) _unitsInZone.push_back(unit);
    if (!unit->IsMovable() || (reactOnLastStep && !isLastStep)) return true;
    GameEvents::GameEnterTriggerZoneEvent entered(GameEvents::GameEventType::EnterTriggerZone, questObjectId, unit);
    unit->GetLevelData()->SendGameEvent(entered);
    return true;
}

void TriggerZoneData::RemoveUnit(ServerUnit* unit) {
    _unitsInZone.erase(std::remove(_unitsInZone.begin(), _unitsInZone.end(), unit), _unitsInZone.end());
}

}  // namespace KorvaneServer::GameData
