#pragma once
// An immutable chain of steps over cells; paths share their earlier steps.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "rules/board/CellData.h"

namespace KorvaneServer::PathFind {

class CellPath {
    class Block;

public:
    using CellData = GameData::CellData;
    using Ptr = std::shared_ptr<const CellPath>;

    // A step of a path made at once (FromSteps): its cell and the path's cost up to it.
    struct Step {
        CellData* cell;
        int32_t totalCost;
    };

    CellPath(CellData* lastStep, Ptr previousSteps, int32_t totalCost);
    // A path of the start cell alone, cost 0.
    explicit CellPath(CellData* start) : CellPath(start, nullptr, 0) {}
    CellPath(const CellPath&) = delete;
    CellPath& operator=(const CellPath&) = delete;

    CellData* LastStep() const { return _lastStep; }
    // The path up to the step before (null for the start alone); it holds those steps as long
    // as it is kept, whether or not this path is.
    Ptr PreviousSteps() const;
    // The step before, held by this path (null for the start).
    const CellPath* Previous() const { return _previous; }
    int32_t TotalCost() const { return _totalCost; }
    // 0.01 for every step k >= 2 whose cell differs from the cell two steps
    // back in both i and j, summed from the start (kept with each step).
    float TurnsCount() const { return _turnsCount; }

    void Setup(CellData* lastStep, Ptr previousSteps, int32_t totalCost);
    // A new path ending at step, with path before it. (A path keeps no pointer to
    // itself: its owner and its steps' owners release it with no weak count to check.)
    static Ptr AddStep(const Ptr& path, CellData* step, int32_t stepCost);
    // The path of steps, first (the start) to last, none for no steps. Its steps are made at
    // once in one block of memory with one count of holders for all of them: a path kept of
    // any of them keeps the block.
    static Ptr FromSteps(std::span<const Step> steps);
    // A path made at once from its last step back to its start, for a maker that reads its steps
    // that way (a search's chain of steps): Back(k) sets the step k places before the last.
    class FromLast {
    public:
        // Room for a path of count steps (at least one).
        explicit FromLast(size_t count);
        FromLast(const FromLast&) = delete;
        FromLast& operator=(const FromLast&) = delete;
        // The step `back` places before the last: its cell, the path's cost up to it and the turn
        // count of the path up to it (TurnsCount: the same float sum from the start).
        void Back(size_t back, CellData* cell, int32_t totalCost, float turnsCount) {
            CellPath& step = _steps[_count - 1 - back];
            step._lastStep = cell;
            step._previous = back + 1 < _count ? &step - 1 : nullptr;
            step._block = _block;
            step._totalCost = totalCost;
            step._turnsCount = turnsCount;
        }
        // The path, every step set.
        Ptr Made() { return Ptr(std::move(_holder), &_steps[_count - 1]); }

    private:
        std::shared_ptr<const void> _holder;  // the block's one count of holders
        const Block* _block = nullptr;
        CellPath* _steps = nullptr;
        size_t _count = 0;
    };

    // Whether that very cell object is one of the path's cells.
    bool Contains(const CellData* n) const;
    // The cells from the start to LastStep.
    std::vector<CellData*> Cells() const;

private:
    CellPath() = default;  // a step of a block, set up by FromSteps
    void CountTurns();

    CellData* _lastStep = nullptr;
    const CellPath* _previous = nullptr;
    Ptr _previousSteps;             // holds _previous for a step made alone; empty in a block
    const Block* _block = nullptr;  // the block of a step made in one, else null
    int32_t _totalCost = 0;
    float _turnsCount = 0.0f;
};

}  // namespace KorvaneServer::PathFind
