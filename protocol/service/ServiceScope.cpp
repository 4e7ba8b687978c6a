/*
 * Swaps the account rules' global services and clock for the server's on construction and puts the
 * previous ones back on destruction, so a scope must outlive the rule calls it covers.
 */
#include "protocol/service/ServiceScope.h"

#include "account/AccountBalanceManagers.h"
#include "account/AccountUtils.h"
#include "account/AnalyticsService.h"
#include "account/EventCountersService.h"
#include "account/LobbyCallbacks.h"
#include "core/Clock.h"
#include "protocol/service/ServiceContext.h"

namespace KorvaneServer::Service {

void ServiceScope::ServerRequests::GetDecksIdForArmor(AccountData& account, ArmorType armor,
                                                      UnlockArmorHook dbUnlockArmor) {
    // An armour already unlocked keeps its decks.
    if (account.IsArmorUnlocked(armor)) return;
    // The list holds one fresh id, above every id the account already uses.
    GameData::AccountUtils::UnlockArmorWithDeckIds(account, armor, {NewDeckId(account)}, dbUnlockArmor);
}

// Each SetCurrent result is kept as the value to restore. The old server time is likewise read
// here, before the body overwrites it.
ServiceScope::ServiceScope(int64_t now)
    : analytics_(AnalyticsService::SetCurrent(nullptr)),
      counters_(EventCountersService::SetCurrent(nullptr)),
      lobby_(LobbyCallbacks::SetCurrent(nullptr)),
      energy_(AccountEnergyManager::SetCurrent(nullptr)),
      tokens_(AccountPvpTokensManager::SetCurrent(nullptr)),
      sessionRequests_(AccountSessionRequests::SetCurrent(&requests_)),
      serverTime_(korv::Clock::ServerTimeMillis()) {
    korv::Clock::SetServerTimeMillis(now);
}

// Restores in reverse order of the constructor; nested scopes must therefore end innermost first.
ServiceScope::~ServiceScope() {
    korv::Clock::SetServerTimeMillis(serverTime_);
    AccountSessionRequests::SetCurrent(sessionRequests_);
    AccountPvpTokensManager::SetCurrent(tokens_);
    AccountEnergyManager::SetCurrent(energy_);
    LobbyCallbacks::SetCurrent(lobby_);
    EventCountersService::SetCurrent(counters_);
    AnalyticsService::SetCurrent(analytics_);
}

}  // namespace KorvaneServer::Service
