/*
 * Lets the player pick a board cell, for an attack or a move, in two clicks: the first click on a
 * valid cell marks it as the target, a second on the same cell makes Update return false.
 * CanTarget decides which cells count, and Clear takes the marks away.
 */
#include "battle/GameLogic.h"
#include "battle/input/InputManager.h"
#include "battle/logic/SelectLogic.h"
#include "battle/units/Unit.h"
#include "rules/units/ServerUnit.h"

void CellSelectLogic::OnPrepaired() {
    if (_isAttack) SetRangeMaterial(Cell::Materials::TargetNormal);
}

bool CellSelectLogic::CanTarget(Cell& cell) const {
    Unit* unit = GetUnit();
    KorvaneServer::ServerUnit* server = unit ? unit->GetServerUnit() : nullptr;
    CellData* data = cell.data();
    if (!data) return false;
    if (_isAttack) return !_card || _card->IsValidTarget(server, data);
    korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    // The unit's own cell counts as free although the unit occupies it.
    const bool free = !data->isBusy() || (server && data->occupant() == server);
    return free && battle && battle->IsUnitAbleToMove();
}

bool CellSelectLogic::Update() {
    ShowRange(true);
    InputManager* input = InputManager::IsExists() ? InputManager::Instance() : nullptr;
    korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    if (!input || !input->IsClicked() || !battle) return true;
    Cell* cell = battle->GetCellUnderCursor();
    if (!cell || !IsValidCell(cell) || !CanTarget(*cell)) return true;
    if (_target == cell) return false;
    // The old cell loses its mark first, so a single cell stays marked.
    if (Cell* old = _target.get()) ShowSelected(old, false);
    _target = cell;
    ShowSelected(cell, true);
    return true;
}

void CellSelectLogic::Clear() {
    ShowSelected(_target.get(), false);
    ShowRange(false);
    _target = nullptr;
}
