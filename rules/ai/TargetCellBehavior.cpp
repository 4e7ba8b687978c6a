/*
 * Decides in stages: walk towards the target cell, else play the special card there, else discard.
 * A stage is reached only when the one before it gave nothing. The walk finds a path, cuts it to
 * the reach of the best move card and backs off to a cell the battle accepts.
 */
#include "rules/ai/TargetCellBehavior.h"

#include <string>

#include "core/Exceptions.h"
#include "data/tables/CardData.h"
#include "rules/board/GameUtils.h"
#include "rules/board/LevelData.h"
#include "rules/board/PathFinder.h"

namespace KorvaneServer::AI::New {

AbstractBehavior::Decisions TargetCellBehavior::CalculateDecisions() {
    BuildDangerousAreas();
    Decisions decisions = RunToTargetCell();
    if (!decisions.empty()) return decisions;
    // An empty move list can also mean that no way or card was found, so the position is checked
    // again.
    if (IsInTargetCell() && !_unit->HasUsedCards())
        if (std::unique_ptr<Decision> special = UseSpecialCard(_specialCardId)) {
            decisions.push_back(std::move(*special));
            return decisions;
        }
    DiscardSomeCards(decisions, 1.0f);
    return decisions;
}

bool TargetCellBehavior::IsInTargetCell() const {
    const CellData* cell = _unit->GetCell();
    return cell && cell->i == _targetCellI && cell->j == _targetCellJ;
}

AbstractBehavior::Decisions TargetCellBehavior::RunToTargetCell() const {
    Decisions decisions;
    if (IsInTargetCell()) return decisions;
    CellData* target = _level->map.GetCellData(_targetCellI, _targetCellJ);
    if (!target)
        throw korv::InvalidOperationException("Target cell " + std::to_string(_targetCellI) + " " +
                                              std::to_string(_targetCellJ) + " is null!");
    const CardsByIndex moveCards = GetCardsForMoveDictionary();
    const CardData* card = ChooseBestCardForMove(moveCards);
    if (!card) return decisions;
    const int32_t reach = card->GetMovePointsOrJumpRange(*_unit);
    CellData* start = _unit->GetCell();
    PathFind::CellPath::Ptr path = PathFind::PathFinder::FindPath(*_level, _unit, start, target, false, -1, false);
    // The path up to a step is a way there, unless a walk found it through cells held by others.
    const bool knownWay = path || card->IsJump();
    if (!path) path = PathFind::PathFinder::FindPath(*_level, _unit, start, target, false, -1, true);
    if (!path) return decisions;
    const std::vector<PathStep> steps = StepsWithinReach(path->Cells(), !card->IsJump(), reach);
    // The step is the last cell the battle takes the move to (a jump also needs a cell to stand
    // on and a clear line).
    auto takes = [&](const PathStep& s) {
        // The path's cost is passed on only when it is a real way; otherwise CanMoveTo gets none.
        return CanMoveTo(card, s.cell, knownWay ? std::optional<int32_t>(s.cost) : std::nullopt);
    };
    // Backs off from the farthest step: with five steps and the last two refused, the index goes
    // 4, 3, 2 and the third step is taken.
    int32_t stepIndex = static_cast<int32_t>(steps.size()) - 1;
    while (stepIndex >= 0 && !takes(steps[static_cast<size_t>(stepIndex)])) --stepIndex;
    if (stepIndex < 0) return decisions;
    CellData* step = steps[static_cast<size_t>(stepIndex)].cell;
    Direction facing = _targetDirection;
    // Short of the target, a unit with fewer than two actions looks at the target; otherwise it
    // looks along its last step, which begins at the start cell when the index is 0.
    if (step != target) {
        if (_unit->GetActionsCount() < 2)
            facing = GameUtils::GetDirection(step, target);
        else
            facing = GameUtils::GetDirection(stepIndex == 0 || steps.size() == 1
                                                 ? start
                                                 : steps[static_cast<size_t>(stepIndex - 1)].cell,
                                             step);
    }
    const int32_t index = GetBestMoveCardIndex(card, moveCards);
    if (index >= 0) decisions.push_back(CreateMoveToDecision(100.0f, index, step, facing, card));
    return decisions;
}

}  // namespace KorvaneServer::AI::New
