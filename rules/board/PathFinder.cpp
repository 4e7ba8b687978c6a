#include "rules/board/PathFinder.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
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

// The memory of a found path's steps, one block for all of them: each step's
// shared record is carved from it in turn, and the block goes with the last
// step released (every record's allocator holds it).
class StepBlock {
public:
    explicit StepBlock(size_t steps) : _steps(steps) {}
    void* Take(size_t bytes) {
        const size_t stride = (bytes + alignof(std::max_align_t) - 1) / alignof(std::max_align_t);
        if (!_storage) {
            _stride = stride;
            _storage = std::make_unique<std::max_align_t[]>(_stride * _steps);
        }
        if (stride != _stride || _taken == _steps) throw std::bad_alloc();  // more than the block was made for
        return &_storage[_stride * _taken++];
    }

private:
    size_t _steps;
    size_t _stride = 0;
    size_t _taken = 0;
    std::unique_ptr<std::max_align_t[]> _storage;
};

template <class T>
class StepBlockAllocator {
public:
    using value_type = T;
    explicit StepBlockAllocator(std::shared_ptr<StepBlock> block) : _block(std::move(block)) {}
    template <class U>
    StepBlockAllocator(const StepBlockAllocator<U>& other) : _block(other._block) {}
    T* allocate(size_t n) { return static_cast<T*>(_block->Take(sizeof(T) * n)); }
    void deallocate(T*, size_t) {}  // the block is freed as a whole
    template <class U>
    bool operator==(const StepBlockAllocator<U>& other) const {
        return _block == other._block;
    }

private:
    template <class U>
    friend class StepBlockAllocator;
    std::shared_ptr<StepBlock> _block;
};

// The CellPath of the steps ending at last, its steps in one block. chain is scratch room.
template <class Steps>
CellPath::Ptr PathOf(const Steps& steps, int32_t last, std::vector<int32_t>& chain) {
    chain.clear();
    for (int32_t k = last; k >= 0; k = steps[static_cast<size_t>(k)].previous) chain.push_back(k);
    const StepBlockAllocator<CellPath> allocator(std::make_shared<StepBlock>(chain.size()));
    CellPath::Ptr path;
    for (auto k = chain.rbegin(); k != chain.rend(); ++k) {
        const auto& step = steps[static_cast<size_t>(*k)];
        path = std::allocate_shared<const CellPath>(allocator, step.cell, std::move(path), step.totalCost);
    }
    return path;
}

}  // namespace

float PathFinder::GetTurnsCount(const CellPath& path) { return path.TurnsCount(); }

namespace {

// A step of a search: the cell, the step before it by index, the path's cost and
// its turn count as a CellPath of the same steps would hold them.
struct SearchStep {
    CellData* cell;
    int32_t previous;  // index of the step before, -1 for the start
    int32_t totalCost;
    float turns;       // CellPath::TurnsCount of the path ending here
};

// The buffers of a search, kept for the next search on the same thread: a
// battle's AI searches many times a turn on one board.
struct SearchBuffers {
    std::vector<int32_t> bestCost;  // best cost per grid position; -1 for none yet
    std::vector<SearchStep> steps;
    StepQueue queue;
    std::vector<const CellData*> ownMines;
    std::vector<int32_t> chain;
};

SearchBuffers& Buffers() {
    thread_local SearchBuffers buffers;
    return buffers;
}

// The search keeps its paths as steps that name the step before them by index;
// only the path found becomes a CellPath. ownMines are the mover's step mines' cells;
// counted tells whether every cell the search read counts its changes in the grid's.
CellPath::Ptr SearchSteps(const GameData::LevelData& level, const ServerUnit* unit, CellData* start,
                          CellData* destination, bool isJump, int32_t maxLength, bool ignoreOccupied,
                          const std::vector<const CellData*>& ownMines, SearchBuffers& buffers, bool& counted) {
    const GameData::CellMapData& map = level.map;
    counted = map.CountsChangesOf(start) && map.CountsChangesOf(destination);
    std::vector<int32_t>& bestCost = buffers.bestCost;
    bestCost.assign(static_cast<size_t>(map.cellNumI) * static_cast<size_t>(map.cellNumJ), -1);
    // The grid's bounds, as OutOfMap tests them (none without a grid).
    const uint32_t rows = map.HasGrid() ? static_cast<uint32_t>(std::max(map.cellNumI, 0)) : 0;
    const uint32_t columns = map.HasGrid() ? static_cast<uint32_t>(std::max(map.cellNumJ, 0)) : 0;
    auto best = [&](const CellData* cell) -> int32_t* {  // null off the grid
        if (!cell || static_cast<uint32_t>(cell->i) >= rows || static_cast<uint32_t>(cell->j) >= columns)
            return nullptr;
        return &bestCost[static_cast<size_t>(cell->i) * columns + static_cast<size_t>(cell->j)];
    };
    using Step = SearchStep;
    std::vector<Step>& steps = buffers.steps;
    steps.clear();
    auto addStep = [&steps](CellData* cell, int32_t previous, int32_t totalCost) {
        float turns = 0.0f;
        if (previous >= 0) {
            const Step& before = steps[static_cast<size_t>(previous)];
            turns = before.turns;
            if (before.previous >= 0) {
                const CellData* twoBack = steps[static_cast<size_t>(before.previous)].cell;
                if (cell->i != twoBack->i && cell->j != twoBack->j) turns += 0.01f;
            }
        }
        steps.push_back({cell, previous, totalCost, turns});
        return static_cast<int32_t>(steps.size() - 1);
    };
    StepQueue& queue = buffers.queue;
    queue.Clear();
    queue.Enqueue(0.0f, addStep(start, -1, 0));
    while (!queue.IsEmpty()) {
        const int32_t at = queue.Dequeue();
        CellData* last = steps[static_cast<size_t>(at)].cell;
        const int32_t lastCost = steps[static_cast<size_t>(at)].totalCost;
        int32_t* lastBest = best(last);
        if (lastBest && *lastBest >= 0 && lastCost >= *lastBest) continue;
        if (last->i == destination->i && last->j == destination->j) return PathOf(steps, at, buffers.chain);
        if (lastBest) *lastBest = lastCost;
        for (CellData* n : last->neighbours) {
            // A path to a cell already reached at no greater cost would be skipped when it
            // leaves the queue; it is not entered. This also skips the cells of the path to last, in
            // constant time: every cell of that path was expanded at no more than its cost along it
            // (neighbours are always cells of the grid), and costs only grow along a path.
            const int32_t cost = lastCost + PathFinder::Distance(last, n);
            if (!map.CountsChangesOf(n)) counted = false;
            const int32_t* reached = best(n);
            if (reached && *reached >= 0 && cost >= *reached) continue;
            if (maxLength != -1 && cost > maxLength) continue;
            float penalty = 0.0f;
            if (!isJump && !n->Equals(destination) && !GameData::CanOccupy(n, unit)) {
                if (!ignoreOccupied || !GameUtils::CanUnitOccupyCellIgnoreUnits(n, unit)) continue;
                penalty = 0.5f / static_cast<float>(lastCost + 1);
            }
            const int32_t next = addStep(n, at, cost);
            float priority = penalty + (steps[static_cast<size_t>(next)].turns +
                                        static_cast<float>(cost + PathFinder::Distance(n, destination)));
            if (!ownMines.empty() && HoldsOneOf(ownMines, n)) priority += OWN_MINE_PENALTY;
            queue.Enqueue(priority, next);
        }
    }
    return nullptr;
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
    return SearchSteps(level, unit, start, destination, isJump, maxLength, ignoreOccupied, buffers.ownMines, buffers,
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
        SearchSteps(level, unit, start, destination, isJump, maxLength, ignoreOccupied, mines, buffers, counted);
    if (keepable && counted) kept.Keep(search, occupancy, mines, path);
    return path;
}

}  // namespace KorvaneServer::PathFind
