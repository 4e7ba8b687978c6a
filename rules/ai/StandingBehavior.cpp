/*
 * Collects a standing unit's card upkeep into one list, passing reloading the highest number, 1.2,
 * and discarding the lowest, 1.0.
 */
#include "rules/ai/StandingBehavior.h"

namespace KorvaneServer::AI::New {

AbstractBehavior::Decisions StandingBehavior::CalculateDecisions() {
    BuildDangerousAreas();
    Decisions decisions = DecisionRoom();
    UseDefence(decisions, 1.1f);
    EquipSomething(decisions, 1.1f);
    ReloadSomething(decisions, 1.2f);
    DiscardSomeCards(decisions, 1.0f);
    return decisions;
}

}  // namespace KorvaneServer::AI::New
