#pragma once
// Bosses that first walk to a fixed cell, arrive facing a set direction, and
// from then on play a special card there once per turn. The two bosses share
// the procedure and differ only in their constants.

#include <cstdint>

#include "rules/ai/AbstractBehavior.h"

namespace KorvaneServer::AI::New {

class TargetCellBehavior : public AbstractBehavior {
public:
    Decisions CalculateDecisions() override;
    // One step towards the target cell by the longest reach of the best move card, or nothing.
    Decisions RunToTargetCell() const;
    bool IsInTargetCell() const;

protected:
    TargetCellBehavior(int32_t targetCellI, int32_t targetCellJ, Direction targetDirection, int32_t specialCardId)
        : _targetCellI(targetCellI),
          _targetCellJ(targetCellJ),
          _targetDirection(targetDirection),
          _specialCardId(specialCardId) {}

    int32_t _targetCellI;
    int32_t _targetCellJ;
    Direction _targetDirection;
    int32_t _specialCardId;
};

class MorrowinBisonBehavior : public TargetCellBehavior {
public:
    MorrowinBisonBehavior() : TargetCellBehavior(11, 46, Direction::Left, 250) {}
};

class ThessarObeliskBehavior : public TargetCellBehavior {
public:
    ThessarObeliskBehavior() : TargetCellBehavior(30, 8, Direction::Right, 356806) {}
};

}  // namespace KorvaneServer::AI::New
