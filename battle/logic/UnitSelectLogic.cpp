/*
 * Lets the player choose a unit as the target of a card. OnPrepaired collects the valid targets in
 * the area and hands them to the HUD; a choice then comes either from a tap on the board in Update
 * or from the HUD through UnitSelected. Both follow the same rule: the first pick selects, and
 * picking the same unit again confirms. SetTarget keeps the highlighted cells, the list of
 * affected units and the HUD in step.
 */
#include <algorithm>

#include "battle/GameLogic.h"
#include "battle/input/InputManager.h"
#include "battle/logic/SelectLogic.h"
#include "battle/units/CellMap.h"
#include "battle/units/Unit.h"
#include "battle/BattleHud.h"
#include "rules/board/GameUtils.h"
#include "rules/board/LevelData.h"
#include "rules/units/ServerUnit.h"

using KorvaneServer::ServerUnit;

namespace {

korv::client::GameLogic* UnitSelectBattle() { return korv::client::GameLogic::Get(); }

korv::client::GameUI* UnitSelectHud() {
    const korv::client::GameLogic* battle = UnitSelectBattle();
    return battle ? battle->GetGameUI() : nullptr;
}

// The board cells a unit stands on.
std::vector<Cell*> CellsOfUnit(const Unit* unit, const CellMap* map) {
    std::vector<Cell*> cells;
    const ServerUnit* server = unit ? unit->GetServerUnit() : nullptr;
    if (!server || !map) return cells;
    for (const auto* data : server->GetOccupiedCells())
        if (data)
            if (Cell* cell = map->GetCell(data->i, data->j)) cells.push_back(cell);
    return cells;
}

}  // namespace

UnitSelectLogic::~UnitSelectLogic() {
    // The HUD was given a pointer to this object, so it has to be withdrawn. If nothing was handed
    // over, the HUD's targets are left alone.
    if (!_targetsHanded) return;
    if (korv::client::GameUI* hud = UnitSelectHud()) hud->SetTargets(nullptr, nullptr);
}

bool UnitSelectLogic::IsOffered(const Unit* unit) const {
    return unit && std::find(_targets.begin(), _targets.end(), unit) != _targets.end();
}

void UnitSelectLogic::OnPrepaired() {
    _targets.clear();
    _allTargets.clear();
    _map = Board();
    korv::client::GameLogic* battle = UnitSelectBattle();
    LevelData* level = Level();
    Unit* unit = GetUnit();
    ServerUnit* server = unit ? unit->GetServerUnit() : nullptr;
    if (_area && battle && level && server && _card) {
        _area->ForEachPosition([&](int32_t i, int32_t j) {
            CellData* cell = level->GetCell(i, j);
            ServerUnit* occupant = cell ? cell->occupant() : nullptr;
            if (!occupant || !occupant->IsTargetable()) return;
            Unit* view = battle->GetUnitById(occupant->id);
            // A unit covering several cells of the area is met once per cell; this keeps it in the
            // list once.
            if (!view || IsOffered(view)) return;
            CellData* enemyCell = nullptr;
            // The attack check is skipped for cards that do not need it, while IsValidTarget
            // applies either way.
            const bool reachable = !_card->NeedCheckShootable() ||
                                   GameUtils::CanAttack(server, server->GetCell(), occupant, _card, server->direction, enemyCell);
            if (reachable && _card->IsValidTarget(server, occupant)) _targets.emplace_back(view);
        });
    }
    if (korv::client::GameUI* hud = UnitSelectHud()) {
        std::vector<Unit*> offered;
        // The same order as _targets, because the HUD and this class refer to a target by its
        // index.
        for (const auto& target : _targets) offered.push_back(target.get());
        hud->SetTargets(&offered, this);
        _targetsHanded = true;
    }
    if (_card && _card->AffectAllTargets()) {
        SetRangeMaterial(_targets.empty() ? _rangeMaterial : _normalMaterial);
        // Set only when something is on offer, as a tap on an empty cell in the area then picks
        // the first target.
        _canSelectAnyCell = !_targets.empty();
    }
}

void UnitSelectLogic::ShowTargets(bool show) {
    // Update asks for this every frame; the cells are repainted only when the state changes.
    if (show == _showTargets) return;
    _showTargets = show;
    for (const auto& target : _targets)
        for (Cell* cell : CellsOfUnit(target.get(), _map)) cell->SetMaterial(show ? _normalMaterial : Cell::Materials::None, false);
}

bool UnitSelectLogic::Update() {
    ShowRange(true);
    ShowTargets(true);
    // UnitSelected may have confirmed the target since the last frame.
    if (_targetSelected) return false;
    InputManager* input = InputManager::IsExists() ? InputManager::Instance() : nullptr;
    korv::client::GameLogic* battle = UnitSelectBattle();
    if (!input || !input->IsClicked() || !battle) return true;
    Unit* unit = GetUnit();
    Unit* tapped = nullptr;
    // For a card used on oneself, a click anywhere counts as a tap on the user's own unit,
    // provided it is on offer. Otherwise a unit under the cursor goes before the cell under it.
    if (_card && _card->IsUseOnSelf() && IsOffered(unit)) {
        tapped = unit;
    } else if (Unit* under = battle->GetUnitUnderCursor()) {
        tapped = under;
    } else if (Cell* cell = battle->GetCellUnderCursor()) {
        tapped = cell->data() ? battle->FindUnit(cell->data()) : nullptr;
        if (!tapped && _canSelectAnyCell && _area && _area->IsInside(cell->i, cell->j)) tapped = _targets.front().get();
    }
    // A unit that is not on offer leaves the choice as it was, whereas a tap that finds no unit
    // goes on to SetTarget with null and drops it.
    if (tapped && !IsOffered(tapped)) return true;
    if (tapped && tapped == _target.get()) {
        _targetSelected = true;
        return false;
    }
    SetTarget(tapped);
    return true;
}

void UnitSelectLogic::SetTarget(Unit* unit) {
    // The old highlight goes first. When all targets light up together, both calls paint the same
    // cells, and the reverse order would wipe the new highlight.
    if (Unit* old = _target.get()) SelectUnit(old, false);
    _target = unit;
    if (unit) SelectUnit(unit, true);
    UpdateAllTargets(unit);
    korv::client::GameUI* hud = UnitSelectHud();
    if (!hud) return;
    if (_canSelectAnyCell) {
        hud->SelectAllTargets();
        return;
    }
    const auto chosen = std::find(_targets.begin(), _targets.end(), unit);
    // The third target is sent as 2; -1 means that nothing is chosen.
    hud->TargetSelected(unit && chosen != _targets.end() ? static_cast<int32_t>(chosen - _targets.begin()) : -1);
}

void UnitSelectLogic::SelectUnit(Unit* unit, bool selected) {
    if (_canSelectAnyCell) {
        SetRangeMaterial(selected ? _radiusMaterial : _normalMaterial);
        for (const auto& target : _targets)
            for (Cell* cell : CellsOfUnit(target.get(), _map)) ShowSelected(cell, selected);
        return;
    }
    for (Cell* cell : CellsOfUnit(unit, _map)) ShowSelected(cell, selected);
}

void UnitSelectLogic::UpdateAllTargets(Unit* chosen) {
    _allTargets.clear();
    // The base list is all targets or just the chosen one; the radius below only adds to it.
    if (_card && _card->AffectAllTargets()) _allTargets = _targets;
    else if (chosen) _allTargets.emplace_back(chosen);
    const int32_t radius = GetCardAffectRadius();
    korv::client::GameLogic* battle = UnitSelectBattle();
    LevelData* level = Level();
    Unit* unit = GetUnit();
    const ServerUnit* user = unit ? unit->GetServerUnit() : nullptr;
    const ServerUnit* target = chosen ? chosen->GetServerUnit() : nullptr;
    if (radius < 1 || !target || !battle || !level || !_card) return;
    // Each cell of the target is a centre of its own. Radius 1 checks 3 x 3 cells around each, so
    // a target on two cells makes 18 checks, and units met twice are filtered out by the search in
    // the list.
    for (const CellData* center : target->GetOccupiedCells()) {
        if (!center) continue;
        for (int32_t di = -radius; di <= radius; ++di) {
            for (int32_t dj = -radius; dj <= radius; ++dj) {
                CellData* cell = level->GetCell(center->i + di, center->j + dj);
                Unit* standing = cell ? battle->FindUnit(cell) : nullptr;
                if (!standing || std::find(_allTargets.begin(), _allTargets.end(), standing) != _allTargets.end()) continue;
                if (_card->IsValidRadiusTarget(user, cell)) _allTargets.emplace_back(standing);
            }
        }
    }
}

void UnitSelectLogic::UnitSelected(int32_t targetIndex) {
    if (targetIndex < 0 || static_cast<size_t>(targetIndex) >= _targets.size()) return;
    Unit* unit = _targets[static_cast<size_t>(targetIndex)].get();
    if (!unit) return;
    if (unit == _target.get()) {
        _targetSelected = true;
        return;
    }
    SetTarget(unit);
    // The camera moves only for a new choice made through the HUD, not when that choice is
    // confirmed.
    if (korv::client::GameLogic* battle = UnitSelectBattle()) battle->CenterCameraOnObject(unit->gameObject(), false, false, false, false);
}

void UnitSelectLogic::SetTargetCell(Cell* cell) {
    if (!cell || !cell->data()) return;
    korv::client::GameLogic* battle = UnitSelectBattle();
    Unit* standing = battle ? battle->FindUnit(cell->data()) : nullptr;
    // Only the affected units are worked out again; the chosen target, its highlight and the HUD
    // stay as they are.
    if (IsOffered(standing)) UpdateAllTargets(standing);
}

Cell* UnitSelectLogic::GetTarget() {
    Unit* target = _target.get();
    return target ? target->cell() : nullptr;
}

std::vector<Unit*> UnitSelectLogic::GetTargets() {
    std::vector<Unit*> units;
    // Fewer than two affected units give an empty list, and a single target is obtained from
    // GetTarget.
    if (_allTargets.size() < 2) return units;
    for (const auto& unit : _allTargets)
        if (unit) units.push_back(unit.get());
    return units;
}

void UnitSelectLogic::Clear() {
    // The highlights are removed before the lists are emptied, because SelectUnit and ShowTargets
    // find the cells to repaint through _targets.
    if (Unit* old = _target.get()) SelectUnit(old, false);
    _target = nullptr;
    ShowRange(false);
    ShowTargets(false);
    _targets.clear();
    _allTargets.clear();
}
