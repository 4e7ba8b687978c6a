#include "rules/ai/StandingBehavior.h"

namespace KorvaneServer::AI::New {

AbstractBehavior::Decisions StandingBehavior::CalculateDecisions() {
    BuildDangerousAreas();
    Decisions decisions = DecisionRoom();
    Append(decisions, UseDefence(1.1f));
    Append(decisions, EquipSomething(1.1f));
    Append(decisions, ReloadSomething(1.2f));
    Append(decisions, DiscardSomeCards(1.0f));
    return decisions;
}

}  // namespace KorvaneServer::AI::New
