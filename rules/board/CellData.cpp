#include "rules/board/CellData.h"

namespace KorvaneServer::GameData {

void CellData::SetIsBusy(bool value) {
    if (!value && alwaysBusy) return;
    _isBusy = value;
    if (listener) listener->SetBusy(value);
}

void CellData::SetIsShootable(bool value) {
    _isShootable = value;
    if (listener) listener->SetShootable(value);
}

void CellData::SetCanJumpOver(bool value) {
    _canJumpOver = value;
    if (listener) listener->SetCanJumpOver(value);
}

void CellData::SetOccupant(ServerUnit* unit) {
    _occupant = unit;
    SetIsBusy(unit != nullptr);
}

std::string CellData::ToString() const { return "(" + std::to_string(i) + " , " + std::to_string(j) + ")"; }

}  // namespace KorvaneServer::GameData
