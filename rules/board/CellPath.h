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
    // Whether that very cell object is one of the path's cells.
    bool Contains(const CellData* n) const;
    // The cells from the start to LastStep.
    std::vector<CellData*> Cells() const;

private:
    class Block;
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
