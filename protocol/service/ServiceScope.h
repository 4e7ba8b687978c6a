#pragma once
// While the game service answers a request, the account rules act as the
// server's: the client's reports (analytics, event counters, the lobby's
// cash callbacks, the balance managers' questions) go nowhere, an armour the
// rules unlock gets a deck of the account's own at once instead of a request
// for its deck ids, and the rules' server clock reads the service's clock.
// Everything comes back as it was when the scope ends.

#include <cstdint>

#include "account/AccountSessionRequests.h"

class IAnalyticsService;
class IEventCountersService;
class ILobbyCallbacks;
class IAccountEnergyManager;
class IAccountPvpTokensManager;

namespace KorvaneServer::Service {

class ServiceScope {
public:
    explicit ServiceScope(int64_t now);
    ~ServiceScope();
    ServiceScope(const ServiceScope&) = delete;
    ServiceScope& operator=(const ServiceScope&) = delete;

private:
    // The server's side of the rules' requests.
    class ServerRequests : public IAccountSessionRequests {
    public:
        void GetDecksIdForArmor(AccountData& account, ArmorType armor, UnlockArmorHook dbUnlockArmor) override;
        // The service holds the premium status itself: nothing to ask.
        void GetAccountBattlePassProgress() override {}
        std::optional<int64_t> BattlePassLastDay() const override { return std::nullopt; }
    };

    ServerRequests requests_;
    IAnalyticsService* analytics_;
    IEventCountersService* counters_;
    ILobbyCallbacks* lobby_;
    IAccountEnergyManager* energy_;
    IAccountPvpTokensManager* tokens_;
    IAccountSessionRequests* sessionRequests_;
    int64_t serverTime_;
};

}  // namespace KorvaneServer::Service
