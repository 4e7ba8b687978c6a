/*
 * Changes a cell's flags and occupant, raising the counts shared with its grid so that results
 * kept at an older count are dropped, and passes flag changes to the listener if there is one.
 */
#include "rules/board/CellData.h"

namespace KorvaneServer::GameData {

void CellData::SetIsBusy(bool value) {
    // Leaves before the count, so a refused clear makes nothing stale.
    if (!value && alwaysBusy) return;
    if (_changes) ++_changes->occupancy;
    _isBusy = value;
    if (listener) listener->SetBusy(value);
}

void CellData::SetIsShootable(bool value) {
    _isShootable = value;
    if (_changes) ++_changes->shooting;
    if (listener) listener->SetShootable(value);
}

void CellData::SetCanJumpOver(bool value) {
    _canJumpOver = value;
    if (listener) listener->SetCanJumpOver(value);
}

void CellData::SetOccupant(ServerUnit* unit) {
    _occupant = unit;
    // Counted here as well because SetIsBusy may return early on an alwaysBusy cell.
    if (_changes) ++_changes->occupancy;
    SetIsBusy(unit != nullptr);
}

void CellData::CountChangesIn(std::shared_ptr<GridChanges> changes) {
    if (_changes && _changes != changes) {
        ++_changes->occupancy;
        ++_changes->shooting;
        ++_changes->layout;
    }
    _changes = std::move(changes);
}

std::string CellData::ToString() const { return "(" + std::to_string(i) + " , " + std::to_string(j) + ")"; }

}  // namespace KorvaneServer::GameData
