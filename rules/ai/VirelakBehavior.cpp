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
    Append(decisions, UseDefence(1.1f));
    Append(decisions, EquipSomething(1.1f));
    Append(decisions, ReloadSomething(1.2f));
    Append(decisions, DiscardSomeCards(1.0f));
    return decisions;
}

}  // namespace KorvaneServer::AI::New
