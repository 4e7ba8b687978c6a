// What happens when a unit enters a cell: mines and power-ups on it, chests
// beside it; and the grenades that go off on their owner's turn.

#include <algorithm>
#include <vector>

#include "rules/board/LevelData.h"

namespace KorvaneServer::GameData {

namespace {

// The mine (or power-up) of that kind reacts to the unit's block at the cell.
bool ReactsOnStep(const ServerUnit* mine, const ServerUnit* movedUnit, const CellData* cell, bool reactOnLastStep) {
    if (mine == movedUnit || mine->IsReactOnLastStep() != reactOnLastStep) return false;
    const CellData* mineCell = mine->GetCell();
    return mineCell && !movedUnit->EveryOccupiedCell(cell, [mineCell](const CellData* c) { return !mineCell->Equals(c); });
}

// Whether a mine of the list reacts to the unit's block at the cell. A board holds a mine or two:
// a plain walk, not the four-at-a-time one of std::any_of.
inline bool AnyMineReacts(const std::vector<ServerUnit*>& mines, const ServerUnit* movedUnit, const CellData* cell,
                          bool reactOnLastStep) {
    if (mines.empty() || !cell || movedUnit->size <= 0) return false;  // no mine, or no block to step on
    for (const ServerUnit* mine : mines)
        if (ReactsOnStep(mine, movedUnit, cell, reactOnLastStep)) return true;
    return false;
}

}  // namespace

bool LevelData::AnyReactsOnStep(const ServerUnit* movedUnit, const CellData* cell, bool reactOnLastStep) const {
    return AnyMineReacts(landMines, movedUnit, cell, reactOnLastStep);
}

bool LevelData::InteractWithReactOnStepUnits(ServerUnit* movedUnit, CellData* cell, bool reactOnLastStep) {
    // Most steps meet no mine: the list is copied (a reaction may change it) only when one is met.
    if (!AnyReactsOnStep(movedUnit, cell, reactOnLastStep)) return false;
    bool reacted = false;
    const std::vector<ServerUnit*> mines = landMines;
    for (ServerUnit* mine : mines) {
        if (!ReactsOnStep(mine, movedUnit, cell, reactOnLastStep)) continue;
        mine->Interact(movedUnit);
        reacted = true;
    }
    return reacted;
}

bool LevelData::VisitCell(ServerUnit* movedUnit, CellData* cell, bool isLastStep, bool isSpawn) {
    bool stepReacted = false;
    if (isSpawn) {
        if (!isLastStep) return false;
    } else {
        stepReacted = InteractWithReactOnStepUnits(movedUnit, cell, false);
        if (!stepReacted && !isLastStep) return false;
    }
    InteractWithReactOnStepUnits(movedUnit, cell, true);
    if (cell && IsHuman(movedUnit->team) && !movedUnit->IsDead() && !movedUnit->IsControllerByAi() &&
        !movedUnit->IsGrenade() && !movedUnit->IsMine()) {
        for (CellData* neighbour : cell->neighbours) {
            ServerUnit* occupant = neighbour ? neighbour->occupant() : nullptr;
            if (occupant && occupant->IsReactsOnTouch()) occupant->Interact(movedUnit);
        }
    }
    return stepReacted;
}

void LevelData::CheckMines() {
    if (landMines.empty()) return;  // only a mine's reaction could add one
    // The units are walked as they were at the start, a reaction may change the list. Until the
    // first unit a mine reacts to nothing changes: the walk reads the list in place, and copies
    // what is left of it from that unit on.
    for (size_t n = 0; n < units.size(); ++n) {
        ServerUnit* unit = units[n];
        if (!unit->IsMovable() || !AnyMineReacts(landMines, unit, unit->GetCell(), false)) continue;
        const std::vector<ServerUnit*> walkers(units.begin() + static_cast<std::ptrdiff_t>(n), units.end());
        for (ServerUnit* walker : walkers)
            if (walker->IsMovable()) InteractWithReactOnStepUnits(walker, walker->GetCell(), false);
        return;
    }
}

void LevelData::CheckGrenades(ServerUnit* unit) {
    const std::vector<ServerUnit*> grenades = _grenades;
    for (ServerUnit* grenade : grenades) {
        const bool ownerGone = !grenade->owner || GetUnitById(grenade->owner->id) != grenade->owner;
        if (!ownerGone && grenade->owner != unit) continue;
        grenade->Interact(unit);
        auto left = std::find(_grenades.begin(), _grenades.end(), grenade);
        if (left != _grenades.end()) _grenades.erase(left);
    }
}

void LevelData::UnitSpawnedSomeone(ServerUnit* user, ServerUnit* unit) {
    if (unit->IsReactsOnSpawnerTurn()) _grenades.push_back(unit);
    unit->SetOwner(user);
    if (unit->IsAlwaysAggred()) Aggro(*unit);
}

}  // namespace KorvaneServer::GameData
