// SkullsModeManager's part on the message side: the skulls-mode answer.

#include "account/AccountUtils.h"
#include "account/SkullsModeManager.h"
#include "protocol/messages/responses/UpdateSkullsModeStateResponse.h"

namespace KorvaneServer::Skulls {

// Overwrites eight fields of the caller's response from the account. Seven are plain ratings read
// through AccountUtils, and the difficulty alone is worked out by CalculateCurrentDifficulty.
// Other fields of the response, if set before, are left as they were.
void SkullsModeManager::FillResponse(AccountData& account, Operations::UpdateSkullsModeStateResponse& response) {
    using Rating = AccountData::PlayerRating;
    using GameData::AccountUtils;
    response.skullsCount = AccountUtils::GetAccountRating(account, Rating::Skulls);
    response.boxesState = AccountUtils::GetAccountRating(account, Rating::SkullsBoxesState);
    // The field and the rating differ in name: the current launch is the SkullsMatches rating,
    // passed on without adjustment.
    response.currentLaunch = AccountUtils::GetAccountRating(account, Rating::SkullsMatches);
    response.currentDifficulty = CalculateCurrentDifficulty(account);
    response.pvpWins = AccountUtils::GetAccountRating(account, Rating::SkullsPvpWins);
    response.lastDayOfSeason = AccountUtils::GetAccountRating(account, Rating::SkullsSeasonLastDay);
    response.bonusX2Count = AccountUtils::GetAccountRating(account, Rating::SkullsX2Bonus);
    response.bonusMultiplier = AccountUtils::GetAccountRating(account, Rating::SkullsMultiplier);
}

}  // namespace KorvaneServer::Skulls
