/*
 * Tries the special card before anything else and, when that yields a decision, returns it alone,
 * so no other decision competes with it; only then does aggro matter.
 */
#include "rules/ai/VirelakBehavior.h"

#include "rules/board/LevelData.h"

namespace KorvaneServer::AI::New {

AbstractBehavior::Decisions VirelakBehavior::CalculateDecisions() {
    if (std::unique_ptr<Decision> special = UseSpecialCard(_specialCardId)) {
        Decisions only = DecisionRoom();
        only.push_back(std::move(*special));
        return only;
    }
    if (_level->IsUnitAggred(_unit)) return AgressiveBehavior::CalculateDecisions();
    Decisions decisions = DecisionRoom();
    UseDefence(decisions, 1.1f);
    EquipSomething(decisions, 1.1f);
    ReloadSomething(decisions, 1.2f);
    DiscardSomeCards(decisions, 1.0f);
    return decisions;
}

}  // namespace KorvaneServer::AI::New
