#include "rules/board/PathFinder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "rules/board/CellOccupancy.h"
#include "rules/board/GameUtils.h"
#include "rules/board/LevelData.h"
#include "rules/board/PriorityQueue.h"

namespace KorvaneServer::PathFind {

using GameData::CellData;

namespace {

constexpr float OWN_MINE_PENALTY = 10000.0f;

// The cells of the mover's own mines that react on a step (none without a mover).
void OwnStepMineCells(const GameData::LevelData& level, const ServerUnit* unit, std::vector<const CellData*>& cells) {
    cells.clear();
    if (!unit) return;
    for (const ServerUnit* mine : level.landMines)
        if (mine->IsReactsOnStep() && mine->team == unit->team) cells.push_back(mine->GetCell());
}

bool HoldsOneOf(const std::vector<const CellData*>& cells, const CellData* cell) {
    for (const CellData* c : cells)
        if (c == cell) return true;
    return false;
}

// The CellPath of the steps ending at last, made at once. chain is scratch room.
template <class Steps>
CellPath::Ptr PathOf(const Steps& steps, int32_t last, std::vector<CellPath::Step>& chain) {
    size_t count = 0;
    for (int32_t k = last; k >= 0; k = steps[static_cast<size_t>(k)].previous) ++count;
    chain.resize(count);
    for (int32_t k = last; k >= 0; k = steps[static_cast<size_t>(k)].previous) {
        const auto& step = steps[static_cast<size_t>(k)];
        chain[--count] = CellPath::Step{step.cell, step.totalCost};
    }
    return CellPath::FromSteps(chain);
}

}  // namespace

float PathFinder::GetTurnsCount(const CellPath& path) { return path.TurnsCount(); }

namespace {

// A step of a search: the cell and its place (its position's index, -1 off the grid), the
// step before it by index, the path's cost and its turn count as a CellPath of the same
// steps would hold them.
struct SearchStep {
    CellData* cell;
    int32_t previous;  // index of the step before, -1 for the start
    int32_t totalCost;
    float turns;       // CellPath::TurnsCount of the path ending here
    int32_t position;
    int32_t i;
    int32_t j;
};

// The best cost a search expanded each grid position at. A position's entry holds the number
// of the search that wrote it, so a new search starts with every position unreached without
// writing them all.
class BestCosts {
public:
    // Every position unreached, for a grid of positions.
    void Start(size_t positions) {
        if (_entries.size() != positions || _search == UINT32_MAX) {
            _entries.assign(positions, Entry{0, -1});
            _search = 0;
        }
        ++_search;
    }
    // The position's best cost this search, -1 for none yet.
    int32_t At(size_t position) const {
        const Entry& entry = _entries[position];
        return entry.search == _search ? entry.cost : -1;
    }
    void Set(size_t position, int32_t cost) { _entries[position] = Entry{_search, cost}; }

private:
    struct Entry {
        uint32_t search;
        int32_t cost;
    };
    std::vector<Entry> _entries;
    uint32_t _search = 0;
};

// The buffers of a search, kept for the next search on the same thread: a
// battle's AI searches many times a turn on one board.
struct SearchBuffers {
    BestCosts bestCost;  // per grid position
    std::vector<SearchStep> steps;
    StepQueue queue;
    std::vector<const CellData*> ownMines;
    std::vector<CellPath::Step> chain;
};

SearchBuffers& Buffers() {
    thread_local SearchBuffers buffers;
    return buffers;
}

// The grid's position index of (i, j), -1 off the grid (rows and columns 0 without one).
int32_t PositionOf(int32_t i, int32_t j, uint32_t rows, uint32_t columns) {
    if (static_cast<uint32_t>(i) >= rows || static_cast<uint32_t>(j) >= columns) return -1;
    return static_cast<int32_t>(static_cast<uint32_t>(i) * columns + static_cast<uint32_t>(j));
}

// The links of a step's cell read from the cells themselves: their costs, their places and
// whether each linked cell counts its changes in the grid's worked out at each look.
struct CellsOwnLinks {
    const GameData::CellMapData& map;
    uint32_t rows;
    uint32_t columns;
    bool& counted;
    template <class Look>
    [[gnu::always_inline]] void ForEach(const SearchStep& from, Look look) const {
        for (CellData* n : from.cell->neighbours) {
            const int32_t cost = PathFinder::Distance(from.cell, n);
            if (!map.CountsChangesOf(n)) counted = false;
            look(GameData::GridLink{n, PositionOf(n->i, n->j, rows, columns), cost, n->i, n->j});
        }
    }
};

// The links of a step's cell from the grid's table (every step's cell is a cell of the grid).
struct TableLinks {
    const GameData::GridLinks& table;
    template <class Look>
    [[gnu::always_inline]] void ForEach(const SearchStep& from, Look look) const {
        for (const GameData::GridLink& link : table.Of(from.position)) look(link);
    }
};

// The search keeps its paths as steps that name the step before them by index;
// only the path found becomes a CellPath. ownMines are the mover's step mines' cells.
// occupiedAtOwnCell: a cell's occupancy for the unit is the cell's own (a one-cell unit of
// this board or of none, on the grid's own cells), else GameData::CanOccupy's.
template <bool occupiedAtOwnCell, class Links>
CellPath::Ptr SearchSteps(const ServerUnit* unit, CellData* start, CellData* destination, bool isJump,
                          int32_t maxLength, bool ignoreOccupied, const std::vector<const CellData*>& ownMines,
                          SearchBuffers& buffers, const Links& links, int32_t startPosition, size_t positions) {
    BestCosts& bestCost = buffers.bestCost;
    bestCost.Start(positions);
    const int32_t goalI = destination->i;
    const int32_t goalJ = destination->j;
    using Step = SearchStep;
    std::vector<Step>& steps = buffers.steps;
    steps.clear();
    StepQueue& queue = buffers.queue;
    queue.Clear();
    steps.push_back({start, -1, 0, 0.0f, startPosition, start->i, start->j});
    queue.Enqueue(0.0f, 0);
    // The priority of the entry for the goal entered last (each one leaves before the one before
    // it), none yet: infinity. An entry for the goal is never skipped (the goal's best cost is never
    // set), so the search ends when it leaves, if not before.
    float goalPriority = std::numeric_limits<float>::infinity();
    const int32_t costLimit = maxLength == -1 ? std::numeric_limits<int32_t>::max() : maxLength;
    const bool mined = !ownMines.empty();
    while (!queue.IsEmpty()) {
        const int32_t at = queue.Dequeue();
        const Step from = steps[static_cast<size_t>(at)];
        const bool placed = from.position >= 0;
        const int32_t lastBest = placed ? bestCost.At(static_cast<size_t>(from.position)) : -1;
        if (lastBest >= 0 && from.totalCost >= lastBest) continue;
        if (from.i == goalI && from.j == goalJ) return PathOf(steps, at, buffers.chain);
        if (placed) bestCost.Set(static_cast<size_t>(from.position), from.totalCost);
        // The turn a step to a cell adds: the step before from, when there is one, to compare with.
        const bool turnable = from.previous >= 0;
        const int32_t backI = turnable ? steps[static_cast<size_t>(from.previous)].i : 0;
        const int32_t backJ = turnable ? steps[static_cast<size_t>(from.previous)].j : 0;
        links.ForEach(from, [&](const GameData::GridLink& link) {
            // A path to a cell already reached at no greater cost would be skipped when it
            // leaves the queue; it is not entered. This also skips the cells of the path to from, in
            // constant time: every cell of that path was expanded at no more than its cost along it
            // (neighbours are always cells of the grid), and costs only grow along a path.
            const int32_t cost = from.totalCost + link.cost;
            const int32_t reached = link.position >= 0 ? bestCost.At(static_cast<size_t>(link.position)) : -1;
            if (reached >= 0 && cost >= reached) return;
            if (cost > costLimit) return;
            CellData* n = link.cell;
            const bool toGoal = link.i == goalI && link.j == goalJ;
            float penalty = 0.0f;
            if (!isJump && !toGoal &&
                !(occupiedAtOwnCell ? GameData::IsFreeFor(n, unit) : GameData::CanOccupy(n, unit))) {
                if (!ignoreOccupied || !GameUtils::CanUnitOccupyCellIgnoreUnits(n, unit)) return;
                penalty = 0.5f / static_cast<float>(from.totalCost + 1);
            }
            float turns = from.turns;
            if (turnable && link.i != backI && link.j != backJ) turns += 0.01f;
            float priority = penalty + (turns + static_cast<float>(cost + std::abs(link.i - goalI) +
                                                                   std::abs(link.j - goalJ)));
            if (mined && HoldsOneOf(ownMines, n)) priority += OWN_MINE_PENALTY;
            // An entry that would leave after an entry for the goal (on a tie it would, as a later
            // step) never leaves: the search ends first. It is not entered.
            if (priority >= goalPriority) return;
            const auto next = static_cast<int32_t>(steps.size());
            steps.push_back({n, at, cost, turns, link.position, link.i, link.j});
            queue.EnqueueSum(priority, next);  // the terms above are +0 or more
            if (toGoal) goalPriority = priority;
        });
    }
    return nullptr;
}

// The search of SearchSteps over the grid's table of links when the start is a cell of the
// grid and the table stands for the cells' links, else over the cells' own links. counted
// tells whether every cell the search read counts its changes in the grid's.
CellPath::Ptr SearchLinks(const GameData::LevelData& level, const ServerUnit* unit, CellData* start,
                          CellData* destination, bool isJump, int32_t maxLength, bool ignoreOccupied,
                          const std::vector<const CellData*>& ownMines, SearchBuffers& buffers, bool& counted) {
    const GameData::CellMapData& map = level.map;
    counted = map.CountsChangesOf(start) && map.CountsChangesOf(destination);
    const size_t positions = static_cast<size_t>(map.cellNumI) * static_cast<size_t>(map.cellNumJ);
    // The grid's bounds, as OutOfMap tests them (none without a grid).
    const uint32_t rows = map.HasGrid() ? static_cast<uint32_t>(std::max(map.cellNumI, 0)) : 0;
    const uint32_t columns = map.HasGrid() ? static_cast<uint32_t>(std::max(map.cellNumJ, 0)) : 0;
    const int32_t startPosition = PositionOf(start->i, start->j, rows, columns);
    const GameData::GridLinks& table = map.Links();
    if (table.Usable() && startPosition >= 0 && map.GetCellData(start->i, start->j) == start) {
        const GameData::LevelData* board = unit ? unit->GetLevelData() : nullptr;
        const bool ownCell = unit && unit->size == 1 && (!board || board == &level);
        if (ownCell)
            return SearchSteps<true>(unit, start, destination, isJump, maxLength, ignoreOccupied, ownMines, buffers,
                                     TableLinks{table}, startPosition, positions);
        return SearchSteps<false>(unit, start, destination, isJump, maxLength, ignoreOccupied, ownMines, buffers,
                                  TableLinks{table}, startPosition, positions);
    }
    return SearchSteps<false>(unit, start, destination, isJump, maxLength, ignoreOccupied, ownMines, buffers,
                              CellsOwnLinks{map, rows, columns, counted}, startPosition, positions);
}

// A mover of another board reads that board's cells where it stands.
bool Keepable(const GameData::LevelData& level, const ServerUnit* unit) {
    return !unit || !unit->GetLevelData() || unit->GetLevelData() == &level;
}

}  // namespace

CellPath::Ptr PathFinder::SearchPath(const GameData::LevelData& level, const ServerUnit* unit, CellData* start,
                                     CellData* destination, bool isJump, int32_t maxLength, bool ignoreOccupied) {
    if (!start || !destination) return nullptr;
    SearchBuffers& buffers = Buffers();
    OwnStepMineCells(level, unit, buffers.ownMines);
    bool counted = false;
    return SearchLinks(level, unit, start, destination, isJump, maxLength, ignoreOccupied, buffers.ownMines, buffers,
                       counted);
}

CellPath::Ptr PathFinder::FindPath(const GameData::LevelData& level, const ServerUnit* unit, CellData* start,
                                   CellData* destination, bool isJump, int32_t maxLength, bool ignoreOccupied) {
    if (!start || !destination) return nullptr;
    SearchBuffers& buffers = Buffers();
    OwnStepMineCells(level, unit, buffers.ownMines);
    const std::vector<const CellData*>& mines = buffers.ownMines;
    KeptPaths& kept = level.PathsKept();
    const uint64_t occupancy = level.map.Changes().occupancy;
    const KeptPaths::Search search{unit, unit ? unit->size : 0, unit ? unit->GetLevelData() : nullptr, start,
                                   destination, isJump, maxLength, ignoreOccupied};
    const bool keepable = Keepable(level, unit);
    if (keepable)
        if (const CellPath::Ptr* path = kept.Find(search, occupancy, mines)) return *path;
    bool counted = false;
    CellPath::Ptr path =
        SearchLinks(level, unit, start, destination, isJump, maxLength, ignoreOccupied, mines, buffers, counted);
    if (keepable && counted) kept.Keep(search, occupancy, mines, path);
    return path;
}

}  // namespace KorvaneServer::PathFind
