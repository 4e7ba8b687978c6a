#pragma once
// An immutable chain of steps over cells; paths share their earlier steps.

#include <cstdint>
#include <memory>
#include <vector>

#include "rules/board/CellData.h"

namespace KorvaneServer::PathFind {

class CellPath {
public:
    using CellData = GameData::CellData;
    using Ptr = std::shared_ptr<const CellPath>;

    CellPath(CellData* lastStep, Ptr previousSteps, int32_t totalCost);
    // A path of the start cell alone, cost 0.
    explicit CellPath(CellData* start) : CellPath(start, nullptr, 0) {}

    CellData* LastStep() const { return _lastStep; }
    const Ptr& PreviousSteps() const { return _previousSteps; }
    int32_t TotalCost() const { return _totalCost; }
    // 0.01 for every step k >= 2 whose cell differs from the cell two steps
    // back in both i and j, summed from the start (kept with each step).
    float TurnsCount() const { return _turnsCount; }

    void Setup(CellData* lastStep, Ptr previousSteps, int32_t totalCost);
    // A new path ending at step, with path before it. (A path keeps no pointer to
    // itself: its owner and its steps' owners release it with no weak count to check.)
    static Ptr AddStep(const Ptr& path, CellData* step, int32_t stepCost);
    // Whether that very cell object is one of the path's cells.
    bool Contains(const CellData* n) const;
    // The cells from the start to LastStep.
    std::vector<CellData*> Cells() const;

private:
    void CountTurns();

    CellData* _lastStep;
    Ptr _previousSteps;
    int32_t _totalCost;
    float _turnsCount = 0.0f;
};

}  // namespace KorvaneServer::PathFind
