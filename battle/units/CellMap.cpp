/*
 * Sorts the scene's cells into a table by dividing their world positions by the cell size, and
 * answers board queries from it. The size fields must be set before Awake, since the table's
 * length and Entry's arithmetic both depend on them; changing cellNumZ afterwards would make Entry
 * read the wrong cells. Position lookup, unit placement and the flag queries go through the table,
 * while UpdateGrid walks the flat list and IsCellInRange compares the cells' own indices.
 */
#include "battle/units/CellMap.h"

#include <cstdlib>

#include "battle/GameLogic.h"
#include "battle/units/LineOfSight.h"
#include "battle/units/Unit.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Preferences.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "battle/BattleHud.h"
#include "shell/ApplicationWrapper.h"

using korv::engine::Vector3;

void CellMap::RegisterType() {
    korv::engine::ComponentTypes::Register<CellMap>(TYPE_NAME)
        .Field("cellSize", &CellMap::cellSize)
        .Field("cellNumX", &CellMap::cellNumX)
        .Field("cellNumZ", &CellMap::cellNumZ);
}

void CellMap::Setup(int32_t numX, int32_t numZ, float size) {
    cellNumX = numX;
    cellNumZ = numZ;
    cellSize = size;
}

// A cell out of the board stops the placing: the cells after it stay out of the table.
void CellMap::Awake() {
    SetEnabled(false);
    // A negative count becomes 0 before the cast to size_t, which would otherwise turn it into a
    // huge length. The empty table then counts as not built.
    const int32_t numX = cellNumX > 0 ? cellNumX : 0, numZ = cellNumZ > 0 ? cellNumZ : 0;
    _map.assign(static_cast<size_t>(numX) * static_cast<size_t>(numZ), nullptr);
    _cells.clear();
    // Relies on the cells having taken their positions already, which the order of the types
    // ensures.
    for (Cell* cell : gameObject()->world().FindObjectsOfType<Cell>()) _cells.emplace_back(cell);
    for (const korv::engine::Ref<Cell>& handle : _cells) {
        Cell& cell = *handle;
        // With a cell size of 2, a centre at x 5 gives 2.5, which truncates to index 2.
        const int32_t i = korv::ToInt32(cell.position.x / cellSize), j = korv::ToInt32(cell.position.z / cellSize);
        if (!IsInside(i, j)) {
            Log::Error("Cell out of bound : " + cell.name());
            break;
        }
        // If two cells fall on the same indices, the later one takes the entry; both stay in the
        // list.
        _map[static_cast<size_t>(i) * static_cast<size_t>(numZ) + static_cast<size_t>(j)] = &cell;
        cell.i = static_cast<uint8_t>(i);
        cell.j = static_cast<uint8_t>(j);
    }
    // Counts the cells found, including those left out of the table.
    _cellsCount = static_cast<int32_t>(_cells.size());
}

Cell* CellMap::GetCell(int32_t i, int32_t j) const {
    if (!IsBuilt() || !IsInside(i, j)) return nullptr;
    return Entry(i, j);
}

Cell* CellMap::FindCell(Vector3 position) const {
    return GetCell(korv::ToInt32(position.x / cellSize), korv::ToInt32(position.z / cellSize));
}

Vector3 CellMap::CalculateUnitPosition(const Unit* unit, const Cell* cell) const {
    if (!cell) return Vector3::zero();
    const int32_t size = unit ? unit->size() : 1;
    if (size <= 1) return cell->position;
    // For size 3 at anchor (4, 4) the far corner is (6, 6); with unit cells the centres 4.5 and
    // 6.5 give 5.5, the middle of the unit's square.
    const Cell* farCorner = GetCell(cell->i + size - 1, cell->j + size - 1);
    if (!farCorner) return cell->position;
    return (cell->position + farCorner->position) * 0.5f;
}

void CellMap::UpdateGrid() {
    const korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    const korv::client::GameUI* hud = battle ? battle->GetGameUI() : nullptr;
    const bool visible = korv::Preferences::Current().GetInt(VISIBLE_GRID_KEY, 0) == 1 &&
                         ApplicationWrapper::loadedLevelName().find(ARENA_LEVEL_MARK) == std::string::npos &&
                         !(hud && hud->IsForcedGridTurnOff());
    for (const korv::engine::Ref<Cell>& handle : _cells) {
        Cell* cell = handle.get();
        if (!cell) continue;
        cell->visibleGrid = visible;
        // Setting None again makes a cell without a highlight redraw its grid tile. Highlighted
        // cells keep what they show and use the new setting once the highlight is cleared.
        if (cell->currentMaterial() == Cell::Materials::None) cell->SetMaterial(Cell::Materials::None, false);
    }
}

bool CellMap::IsCellInRange(const Cell* start, int32_t radius, const Cell* cell) const {
    if (!start || !cell || radius <= 0) return false;
    LineOfSight lines;
    lines.Build(radius);
    for (int32_t n = 0; n < lines.GetLinesNum(); ++n) {
        if (cell->j != start->j + lines.GetYOffset(n)) continue;
        // For radius 2, the row one above start spans -1 to 1, so an offset of (1, 1) is in range
        // and (2, 1) is not.
        if (cell->i >= start->i + lines.GetXStartOffset(n) && cell->i <= start->i + lines.GetXEndOffset(n)) return true;
    }
    return false;
}

bool CellMap::IsShootable(int32_t i, int32_t j) const {
    if (!IsBuilt() || !IsInside(i, j)) return true;
    const Cell* cell = Entry(i, j);
    return !cell || cell->isShootable;
}

bool CellMap::IsExist(int32_t i, int32_t j) const {
    if (!IsBuilt() || !IsInside(i, j)) return true;
    return Entry(i, j) != nullptr;
}

bool CellMap::IsExistAndCanJumpOver(int32_t i, int32_t j) const {
    if (!IsExist(i, j)) return false;
    const Cell* cell = GetCell(i, j);
    // After IsExist has passed, no cell here means outside the board or a map not yet built, and
    // both answer true.
    return !cell || cell->canJumpOver;
}
