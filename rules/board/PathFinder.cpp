#include "rules/board/PathFinder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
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

// The CellPath of the steps ending at last, made at once from the steps themselves: each
// holds its cell, its cost and its turn count as the path's step holds them.
template <class Steps>
CellPath::Ptr PathOf(const Steps& steps, int32_t last) {
    size_t count = 0;
    for (int32_t k = last; k >= 0; k = steps[static_cast<size_t>(k)].previous) ++count;
    CellPath::FromLast path(count);
    size_t back = 0;
    for (int32_t k = last; k >= 0; k = steps[static_cast<size_t>(k)].previous) {
        const auto& step = steps[static_cast<size_t>(k)];
        path.Back(back++, step.cell, step.totalCost, step.turns);
    }
    return path.Made();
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
    struct Entry {
        uint32_t search;
        int32_t cost;
    };

public:
    // The entries of one search, read and written through what it holds in hand.
    class OfSearch {
    public:
        OfSearch(Entry* entries, uint32_t search) : _entries(entries), _search(search) {}
        // The position's best cost this search, -1 for none yet.
        int32_t At(size_t position) const {
            const Entry& entry = _entries[position];
            return entry.search == _search ? entry.cost : -1;
        }
        void Set(size_t position, int32_t cost) const { _entries[position] = Entry{_search, cost}; }

    private:
        Entry* _entries;
        uint32_t _search;
    };

    // Every position unreached, for a grid of positions.
    OfSearch Start(size_t positions) {
        if (_entries.size() != positions || _search == UINT32_MAX) {
            _entries.assign(positions, Entry{0, -1});
            _search = 0;
        }
        ++_search;
        return OfSearch(_entries.data(), _search);
    }

private:
    std::vector<Entry> _entries;
    uint32_t _search = 0;
};

// Room for a search's steps, kept for the next search. The search writes its steps through
// the pointer it holds, making sure of room for all of a step's links before it looks at them.
class StepRoom {
public:
    SearchStep* Data() const { return _steps.get(); }
    size_t Room() const { return _size; }
    // Room for at least `needed` steps, the first `kept` of them kept; the steps may move.
    [[gnu::noinline]] SearchStep* Grow(size_t needed, size_t kept) {
        const size_t size = std::max(needed, 2 * _size);
        std::unique_ptr<SearchStep[]> grown = std::make_unique_for_overwrite<SearchStep[]>(size);
        std::copy_n(_steps.get(), kept, grown.get());
        _steps = std::move(grown);
        _size = size;
        return _steps.get();
    }

private:
    std::unique_ptr<SearchStep[]> _steps;
    size_t _size = 0;
};

// The buffers of a search, kept for the next search on the same thread: a
// battle's AI searches many times a turn on one board.
struct SearchBuffers {
    BestCosts bestCost;  // per grid position
    StepRoom steps;
    StepQueue queue;
    std::vector<const CellData*> ownMines;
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
    template <class Ready, class Look>
    [[gnu::always_inline]] void ForEach(const SearchStep& from, Ready ready, Look look) const {
        ready(from.cell->neighbours.size());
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
    template <class Ready, class Look>
    [[gnu::always_inline]] void ForEach(const SearchStep& from, Ready ready, Look look) const {
        const std::span<const GameData::GridLink> links = table.Of(from.position);
        ready(links.size());
        for (const GameData::GridLink& link : links) look(link);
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
    const BestCosts::OfSearch bestCost = buffers.bestCost.Start(positions);
    const int32_t goalI = destination->i;
    const int32_t goalJ = destination->j;
    using Step = SearchStep;
    // The steps entered so far, count of them, in room for `room`.
    Step* steps = buffers.steps.Data();
    size_t room = buffers.steps.Room();
    if (room == 0) {
        steps = buffers.steps.Grow(1, 0);
        room = buffers.steps.Room();
    }
    size_t count = 0;
    StepQueue::Held queue = buffers.queue.Hold();
    steps[count++] = {start, -1, 0, 0.0f, startPosition, start->i, start->j};
    queue.EnqueueSum(0.0f, 0);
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
        if (from.i == goalI && from.j == goalJ) return PathOf(steps, at);
        if (placed) bestCost.Set(static_cast<size_t>(from.position), from.totalCost);
        // The turn a step to a cell adds: the step before from, when there is one, to compare with.
        const bool turnable = from.previous >= 0;
        const int32_t backI = turnable ? steps[static_cast<size_t>(from.previous)].i : 0;
        const int32_t backJ = turnable ? steps[static_cast<size_t>(from.previous)].j : 0;
        // Room for a step to each linked cell, made before the links are looked at.
        const auto ready = [&](size_t linked) {
            if (count + linked <= room) return;
            steps = buffers.steps.Grow(count + linked, count);
            room = buffers.steps.Room();
        };
        links.ForEach(from, ready, [&](const GameData::GridLink& link) {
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
            const auto next = static_cast<int32_t>(count);
            steps[count++] = {n, at, cost, turns, link.position, link.i, link.j};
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
