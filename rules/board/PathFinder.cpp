#include "rules/board/PathFinder.h"

#include <cstdlib>
#include <vector>

#include "rules/board/GameUtils.h"
#include "rules/board/LevelData.h"
#include "rules/board/PriorityQueue.h"

namespace KorvaneServer::PathFind {

using GameData::CellData;

namespace {

constexpr float OWN_MINE_PENALTY = 10000.0f;

bool OwnStepMineOn(const GameData::LevelData& level, const ServerUnit* unit, const CellData* cell) {
    for (const ServerUnit* mine : level.landMines)
        if (mine->GetCell() == cell && mine->IsReactsOnStep() && unit && mine->team == unit->team) return true;
    return false;
}

}  // namespace

int32_t PathFinder::Distance(const CellData* cell1, const CellData* cell2) {
    return std::abs(cell1->i - cell2->i) + std::abs(cell1->j - cell2->j);
}

float PathFinder::GetTurnsCount(const CellPath& path) { return path.TurnsCount(); }

CellPath::Ptr PathFinder::FindPath(const GameData::LevelData& level, const ServerUnit* unit, CellData* start,
                                   CellData* destination, bool isJump, int32_t maxLength, bool ignoreOccupied) {
    if (!start || !destination) return nullptr;
    const GameData::CellMapData& map = level.map;
    // Best cost per grid position; -1 for none yet.
    std::vector<int32_t> bestCost(static_cast<size_t>(map.cellNumI) * static_cast<size_t>(map.cellNumJ), -1);
    auto best = [&](const CellData* cell) -> int32_t* {  // null off the grid
        if (map.OutOfMap(cell)) return nullptr;
        return &bestCost[static_cast<size_t>(cell->i) * static_cast<size_t>(map.cellNumJ) +
                         static_cast<size_t>(cell->j)];
    };
    PriorityQueue queue;
    queue.Enqueue(0.0f, std::make_shared<const CellPath>(start));
    while (!queue.IsEmpty()) {
        CellPath::Ptr p = queue.Dequeue();
        CellData* last = p->LastStep();
        int32_t* lastBest = best(last);
        if (lastBest && *lastBest >= 0 && p->TotalCost() >= *lastBest) continue;
        if (last->i == destination->i && last->j == destination->j) return p;
        if (lastBest) *lastBest = p->TotalCost();
        for (CellData* n : last->neighbours) {
            // A path to a cell already reached at no greater cost would be skipped when it
            // leaves the queue; it is not entered. This also skips the cells of p itself, in
            // constant time: every cell of p was expanded at no more than its cost along p
            // (neighbours are always cells of the grid), and costs only grow along a path.
            const int32_t* reached = best(n);
            if (reached && *reached >= 0 && p->TotalCost() + Distance(last, n) >= *reached) continue;
            float penalty = 0.0f;
            if (!isJump && !n->Equals(destination) && !GameUtils::CanUnitOccupyCell(n, unit)) {
                if (!ignoreOccupied || !GameUtils::CanUnitOccupyCellIgnoreUnits(n, unit)) continue;
                penalty = 0.5f / static_cast<float>(p->TotalCost() + 1);
            }
            CellPath::Ptr p2 = p->AddStep(n, Distance(last, n));
            if (maxLength != -1 && p2->TotalCost() > maxLength) continue;
            float priority =
                penalty + (GetTurnsCount(*p2) + static_cast<float>(p2->TotalCost() + Distance(n, destination)));
            if (OwnStepMineOn(level, unit, n)) priority += OWN_MINE_PENALTY;
            queue.Enqueue(priority, std::move(p2));
        }
    }
    return nullptr;
}

}  // namespace KorvaneServer::PathFind
