/*
 * Works out which board cells a selection offers, paints them and remembers them. PrepareShowRange
 * fixes the card, the flags and the area; ShowRange then either spreads step by step from the
 * unit's cell or tests each position of the area. Both ways end in Mark, which paints a cell and
 * adds it to _validCells, the list ShowSelected reads when it restores highlights around a choice.
 * The board and the level are fetched from the current battle at each use, and without them the
 * range isn't drawn. _isShowRange and _isShowExtendedRange make a repeated show or hide do
 * nothing.
 */
#include "battle/logic/SelectLogic.h"

#include <algorithm>
#include <deque>

#include "battle/GameLogic.h"
#include "battle/units/CellMap.h"
#include "battle/units/LineOfSight.h"
#include "battle/units/Unit.h"
#include "core/Exceptions.h"
#include "data/tables/CardsDB.h"
#include "data/tables/UnitsDB.h"
#include "presentation/camera/CameraMovement.h"
#include "rules/board/AreaFactory.h"
#include "rules/board/BulletTracer.h"
#include "rules/board/GameUtils.h"
#include "rules/board/LevelData.h"
#include "rules/units/ServerUnit.h"

using korv::engine::Ref;
using KorvaneServer::ServerUnit;

namespace {

// The radius of the extended range's line-of-sight pattern.
constexpr int32_t kExtendedRangeRadius = 10;

korv::client::GameLogic* TheBattle() { return korv::client::GameLogic::Get(); }

}  // namespace

void SelectLogic::Init(Unit* unit) {
    _unit = unit;
    // Mark only ever adds to this list, so a reused selection must start from an empty one.
    _validCells.clear();
    OnInit();
}

void SelectLogic::PrepareCellMaterials(Cell::Materials normal, Cell::Materials selected, Cell::Materials range,
                                       Cell::Materials radius) {
    _normalMaterial = normal;
    _selectedMaterial = selected;
    _rangeMaterial = range;
    _radiusMaterial = radius;
}

void SelectLogic::PrepareShowRange(const CardData* card, int32_t minRange, int32_t maxRange, bool showSelected,
                                   bool unobstructed, bool isAttack, bool checkJump) {
    // Kept by pointer, so the card must outlive the selection's use of it.
    _card = card;
    _showSelected = showSelected;
    _unobstructed = unobstructed;
    _isAttack = isAttack;
    _checkJump = checkJump;
    // minRange goes only into the area; the walking search knows just this upper bound.
    _range = maxRange;
    _showRange = true;
    if (card) {
        _area = KorvaneServer::Areas::AreaFactory::Create(card->areaType);
        Unit* unit = GetUnit();
        ServerUnit* server = unit ? unit->GetServerUnit() : nullptr;
        if (_area && server) {
            bool additional = false;
            // A unit with two front cells calls Init twice on the same area, first with additional
            // false, then true. The first null entry ends the loop.
            for (CellData* front : server->GetFrontCells()) {
                if (!front) break;
                _area->Init(front->i, front->j, server->direction, minRange, maxRange, additional);
                additional = true;
            }
        }
    }
    OnPrepaired();
}

CellMap* SelectLogic::Board() const {
    korv::client::GameLogic* battle = TheBattle();
    return battle ? battle->Map() : nullptr;
}

SelectLogic::LevelData* SelectLogic::Level() const {
    korv::client::GameLogic* battle = TheBattle();
    return battle ? battle->GetLevel() : nullptr;
}

Cell* SelectLogic::UnitCell() const {
    Unit* unit = GetUnit();
    return unit ? unit->cell() : nullptr;
}

bool SelectLogic::IsValidCell(const Cell* cell) const {
    return cell && std::find(_validCells.begin(), _validCells.end(), cell) != _validCells.end();
}

void SelectLogic::Mark(Cell& cell, Cell::Materials material, bool alwaysShowBusy) {
    cell.SetMaterial(material, alwaysShowBusy);
    _validCells.emplace_back(&cell);
}

// ---- the range ----

void SelectLogic::ShowRange(bool show) {
    // Goes first because the two ranges can overlap, and the highlight of the normal range has to
    // end on top.
    ShowExtendedRange(show);
    if (!_showRange || show == _isShowRange) return;
    CellMap* map = Board();
    LevelData* level = Level();
    Cell* start = UnitCell();
    if (!map || !GetUnit() || !start) return;
    // Hiding searches for the cells again and paints them with no material, so the unit and the
    // occupants must still be as they were when the range was shown.
    const Cell::Materials material = show ? _rangeMaterial : _noneMaterial;
    if (_unobstructed) {
        if (!_area) throw korv::InvalidOperationException("No area for select logic");
        if (!level) return;
        SetUnobstructedMaterial(material, *map, *level);
    } else {
        SetWalkMaterial(material, *map, *start);
    }
    // Set only after drawing, so a call that returned early for want of a board or level can be
    // repeated.
    _isShowRange = show;
}

void SelectLogic::SetRangeMaterial(Cell::Materials material) {
    const Cell::Materials range = _rangeMaterial;
    // ShowRange ignores a second show, so a range on view is hidden first. The old material is put
    // back afterwards, which leaves the new one to this drawing alone.
    ShowRange(false);
    _rangeMaterial = material;
    ShowRange(true);
    _rangeMaterial = range;
}

// ShowRange has checked the unit, its cell and the area, which are used here without tests. The
// whole area is judged before the first cell is painted.
void SelectLogic::SetUnobstructedMaterial(Cell::Materials material, CellMap& map, LevelData& level) {
    ServerUnit* server = GetUnit()->GetServerUnit();
    const Cell* from = UnitCell();
    const int32_t team = server ? server->team : 0;
    std::vector<Cell*> offered;
    _area->ForEachPosition([&](int32_t i, int32_t j) {
        Cell* cell = map.GetCell(i, j);
        if (!cell) return;
        CellData* data = cell->data() ? cell->data() : level.GetCell(i, j);
        bool offer = false;
        if (_isAttack) {
            bool ownMine = false, ownMineTargetable = false;
            for (ServerUnit* mine : level.landMines) {
                // Mines of other teams are skipped, so they don't stop a cell from counting as
                // free.
                if (!mine || mine->team != team || !data || !data->Equals(mine->GetCell())) continue;
                ownMine = true;
                ownMineTargetable = ownMineTargetable || mine->IsTargetable();
            }
            ServerUnit* occupant = data ? data->occupant() : nullptr;
            bool free = data && !occupant && !ownMine;
            bool targetable = (occupant && occupant->IsTargetable()) || ownMineTargetable;
            // A card for empty cells also rejects targetable occupants and own mines, which the
            // general rule below would offer.
            if (_card && _card->targetType == CardData::TargetType::EmptyCell && (!data || data->isBusy() || occupant || !free))
                free = targetable = false;
            // A throw needs a shootable cell, and a busy one passes only when it has an occupant.
            if (_card && _card->IsThrowGrenade() && (!data || !data->isShootable() || (data->isBusy() && !occupant)))
                free = targetable = false;
            offer = free || targetable;
        } else {
            const auto passes = [&map, this](int32_t ti, int32_t tj) {
                return _checkJump ? map.IsExistAndCanJumpOver(ti, tj) : map.IsExist(ti, tj);
            };
            offer = data && server && GameUtils::CanUnitOccupyCell(data, server) &&
                    KorvaneServer::BulletTracer::TraceNullAndJumpOver(from->i, from->j, i, j, passes);
        }
        if (offer && CanShootTarget(cell)) offered.push_back(cell);
    });
    for (Cell* cell : offered) Mark(*cell, material, false);
}

// Breadth-first search over the four side neighbours, so each cell is first met by a shortest way.
// On open ground a _range of 2 marks 1 + 4 + 8 = 13 cells; 0 marks the start alone.
void SelectLogic::SetWalkMaterial(Cell::Materials material, CellMap& map, Cell& start) {
    ServerUnit* server = GetUnit()->GetServerUnit();
    struct Step {
        Cell* cell;
        int32_t steps;
    };
    std::deque<Step> queue{{&start, 0}};
    std::vector<const Cell*> seen{&start};
    Mark(start, material, true);
    while (!queue.empty()) {
        const Step at = queue.front();
        queue.pop_front();
        if (at.steps >= _range) continue;
        const int32_t i = at.cell->i, j = at.cell->j;
        for (Cell* next : {map.GetCell(i + 1, j), map.GetCell(i - 1, j), map.GetCell(i, j + 1), map.GetCell(i, j - 1)}) {
            if (!next || std::find(seen.begin(), seen.end(), next) != seen.end()) continue;
            // Refused cells count as seen too: the refusal doesn't depend on the way taken, so a
            // second test would change nothing.
            seen.push_back(next);
            if (!server || !next->data() || !GameUtils::CanUnitOccupyCell(next->data(), server)) continue;
            Mark(*next, material, false);
            queue.push_back({next, at.steps + 1});
        }
    }
}

void SelectLogic::ShowExtendedRange(bool show) {
    if (!_showExtendedRange || show == _isShowExtendedRange) return;
    CellMap* map = Board();
    Cell* center = UnitCell();
    if (!map || !GetUnit() || !center) return;
    LineOfSight pattern;
    pattern.Build(kExtendedRangeRadius);
    const Cell::Materials material = show ? Cell::Materials::ExtendedRange : Cell::Materials::None;
    for (int32_t n = 0; n < pattern.GetLinesNum(); ++n) {
        const int32_t j = center->j + pattern.GetYOffset(n);
        for (int32_t i = center->i + pattern.GetXStartOffset(n); i <= center->i + pattern.GetXEndOffset(n); ++i) {
            Cell* cell = map->GetCell(i, j);
            // Leaves out busy cells that can be neither shot nor jumped over. The rest are painted
            // but not put in _validCells, so this range alone offers no choice.
            if (!cell || (cell->isBusy && !cell->isShootable && !cell->canJumpOver)) continue;
            cell->SetMaterial(material, cell == center);
        }
    }
    _isShowExtendedRange = show;
}

void SelectLogic::ShowSelected(Cell* cell, bool selected) {
    if (!_showSelected || !cell) return;
    cell->SetMaterial(selected ? _selectedMaterial : _normalMaterial, false);
    const int32_t r = GetCardAffectRadius();
    CellMap* map = Board();
    if (!_isAttack || r <= 0 || !map) return;
    // Covers a square, not a circle: on open board r = 1 touches 8 neighbours and r = 2 touches
    // 24.
    for (int32_t di = -r; di <= r; ++di) {
        for (int32_t dj = -r; dj <= r; ++dj) {
            Cell* other = map->GetCell(cell->i + di, cell->j + dj);
            if (!other || other == cell) continue;
            if (selected) other->SetMaterial(_radiusMaterial, false);
            else other->SetMaterial(IsValidCell(other) ? _normalMaterial : Cell::Materials::None, false);
        }
    }
}

int32_t SelectLogic::GetCardAffectRadius() const {
    if (!_card) return 0;
    int32_t radius = _card->radius;
    if (_card->IsSpawnUnit()) {
        const auto* spawned = KorvaneServer::GameData::UnitsDB::Get(_card->GetSpawnUnitDataId());
        // The radius of the spawned unit's death card replaces the card's own: 0 on the card and 2
        // on the death card give 2. If the death card isn't found, the card's own radius stays.
        if (spawned && spawned->deathCard != 0)
            if (const CardData* death = KorvaneServer::GameData::CardsDB::TryGet(spawned->deathCard)) radius = death->radius;
    }
    return std::max(radius, 0);
}

bool SelectLogic::CanShootTarget(const Cell* cell) const {
    Cell* from = UnitCell();
    // True means no objection: without a unit, card or cell, or for a card that needs no such
    // check, nothing is traced. A null cell therefore passes as well.
    if (!GetUnit() || !_card || !cell || !_card->NeedCheckShootable()) return true;
    CellMap* map = Board();
    if (!map || !from) return true;
    return KorvaneServer::BulletTracer::Trace(from->i, from->j, cell->i, cell->j,
                                              [map](int32_t i, int32_t j) { return map->IsShootable(i, j); });
}

Cell* SelectLogic::MiddleAreaCell() const {
    Unit* unit = GetUnit();
    korv::client::GameLogic* battle = TheBattle();
    LevelData* level = Level();
    CellMap* map = Board();
    ServerUnit* server = unit ? unit->GetServerUnit() : nullptr;
    if (!unit || !_area || !battle || !map || !level || !server || !_card || !server->GetCell()) return nullptr;
    const int32_t reach = std::max(_card->MaxRange(), _card->movePoints + server->movePoints);
    std::vector<CellData*> inside;
    for (int32_t distance = 0; distance < reach; ++distance) {
        CellData* cell = GameUtils::GetCellInDirection(level->map, server->GetCell(), server->direction, distance);
        if (cell && _area->IsInside(cell->i, cell->j)) inside.push_back(cell);
    }
    if (inside.empty()) return nullptr;
    // The list rises by distance, and an even count takes the farther of the two middles:
    // distances 1 to 4 give index 2, which is distance 3.
    CellData* middle = inside[inside.size() / 2];
    return map->GetCell(middle->i, middle->j);
}

void SelectLogic::FocusCameraOnMiddleAreaCell() {
    korv::client::GameLogic* battle = TheBattle();
    CameraMovement* rig = battle ? battle->GetCameraMovement() : nullptr;
    Cell* middle = MiddleAreaCell();
    if (rig && middle) rig->MoveTo(middle->position, false, false);
}
