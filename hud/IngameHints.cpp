/*
 * Decides whether a beginner hint is shown through a chain of tests, each of which can refuse it.
 * First comes the unit with its rules unit and level, then the account's progress, and last the
 * rules unit's turn or hand. The order has to stay, because the last step uses the rules unit
 * without testing it again.
 */
#include "hud/IngameHints.h"

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "battle/units/Unit.h"
#include "data/tables/GameParameters.h"
#include "rules/ai/AbstractBehavior.h"

bool IngameHints::CanShowForUnit(const Unit* unit) {
    if (!unit) return false;
    const KorvaneServer::ServerUnit* rulesUnit = unit->GetServerUnit();
    return rulesUnit && rulesUnit->GetLevelData();
}

bool IngameHints::CanShowForAccountByChallenge(int32_t challengeId) {
    const KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
    // Without an account the hint stays away, just as after the completed challenge.
    return account && !account->IsChallengeCompleted(challengeId);
}

bool IngameHints::NeedToShowEndTurnHint(const Unit* unit) {
    return CanShowForUnit(unit) && CanShowForAccountByChallenge(GameParameters::ingameHintSkipTurnLastChallengeId) &&
           KorvaneServer::AI::New::AbstractBehavior::UnitCanSkipTurn(unit->GetServerUnit());
}

bool IngameHints::NeedToShowMoveHint(const Unit* unit) {
    if (!CanShowForUnit(unit) || !CanShowForAccountByChallenge(GameParameters::ingameHintMoveLastChallengeId))
        return false;
    // Null cards are passed over, and an empty hand counts as having no move card, so the hint
    // shows.
    for (const KorvaneServer::GameData::CardData* card : unit->GetServerUnit()->GetHand())
        if (card && card->IsMove()) return false;
    return true;
}
