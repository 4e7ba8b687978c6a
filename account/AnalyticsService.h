#pragma once
// The analytics facade as the account rules see it: the reports that account
// changes make. The analytics subsystem provides the real service; the account
// rules only report to whichever one is current.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "core/EnumNames.h"

// What the player did with the user agreement.
KORV_ENUM(EULAAction, int32_t, ShowScreen = 0, ShowMyId = 1, ShowPrivacy = 2, ClosePrivacy = 3, Check = 4,
          Uncheck = 5, ClickButtonNotAccepted = 6, ClickButtonAccepted = 7)

class IAnalyticsService {
public:
    using CashOperationType = KorvaneServer::GameData::AccountUtils::CashOperationType;
    using PlayerRating = KorvaneServer::GameData::AccountData::PlayerRating;

    virtual ~IAnalyticsService() = default;
    // Cash was charged from the account (the operation type may be absent).
    virtual void OnAccountChargeCash(const std::vector<int32_t>& cashAmount,
                                     std::optional<CashOperationType> operationType) = 0;
    // A rating counter of the account changed.
    virtual void OnAccountRatingChange(PlayerRating ratingId) = 0;
    // The completion point of the tutorial was reached.
    virtual void OnTutorialCompletePointReached() = 0;
    // The player left a level (abort) or started it again (restart); isMainMission is
    // false in PvP. Nothing by default.
    virtual void OnLevelAbort(bool isMainMission) { (void)isMainMission; }
    virtual void OnLevelRestart(bool isMainMission) { (void)isMainMission; }

    // ---- the connection flow and the user agreement (nothing by default) ----
    virtual void OnEULAAction(EULAAction action) { (void)action; }
    // The game server's sign-in answer was handled.
    virtual void OnHandleAuthorizationResponse() {}
    // The user's data (account, progress) changed and is sent again.
    virtual void UpdateUserData() {}
    // Event "FirstIntroStart".
    virtual void OnFirstIntroStart() {}
    // Event "user_returns": a player who completed challenges on a new install.
    virtual void OnUserReturns() {}
    // Event "AuthSocial" with "LastMission" = the scene of the player's last mission.
    virtual void OnUserAuthInService(const std::string& lastSavedMission) { (void)lastSavedMission; }
    // The connection to the server was lost: the transport's status name and the
    // name of the connection state before it. Nothing by default.
    virtual void OnConnectionLost(const std::string& status, const std::string& previousState) {
        (void)status;
        (void)previousState;
    }
    // The server announced a maintenance. Nothing by default.
    virtual void OnReceiveServerMaintenanceMessage() {}
};

// The service the account rules report to. Until one is installed, reports go
// nowhere.
class AnalyticsService {
public:
    static IAnalyticsService& Current();
    // Installs a service (null restores the silent one); returns the previous one.
    static IAnalyticsService* SetCurrent(IAnalyticsService* service);

    // Set by the connection controller when it handles a lost connection itself;
    // cleared by the transport just before it reports a lost connection.
    static inline bool isConnectionLostHandled = false;
};

// A service that keeps every report, in order, for tests to inspect.
class RecordingAnalyticsService : public IAnalyticsService {
public:
    struct ChargeCashCall {
        std::vector<int32_t> cashAmount;
        std::optional<CashOperationType> operationType;
        bool operator==(const ChargeCashCall&) const = default;
    };

    void OnAccountChargeCash(const std::vector<int32_t>& cashAmount,
                             std::optional<CashOperationType> operationType) override {
        chargeCashCalls.push_back({cashAmount, operationType});
    }
    void OnAccountRatingChange(PlayerRating ratingId) override { ratingChanges.push_back(ratingId); }
    void OnTutorialCompletePointReached() override { ++tutorialCompletePoints; }
    void OnLevelAbort(bool isMainMission) override { levelAborts.push_back(isMainMission); }
    void OnLevelRestart(bool isMainMission) override { levelRestarts.push_back(isMainMission); }
    void OnEULAAction(EULAAction action) override { eulaActions.push_back(action); }
    void OnHandleAuthorizationResponse() override { reports.push_back("OnHandleAuthorizationResponse"); }
    void UpdateUserData() override { reports.push_back("UpdateUserData"); }
    void OnFirstIntroStart() override { reports.push_back("OnFirstIntroStart"); }
    void OnUserReturns() override { reports.push_back("OnUserReturns"); }
    void OnUserAuthInService(const std::string& lastSavedMission) override {
        reports.push_back("OnUserAuthInService " + lastSavedMission);
    }
    void OnConnectionLost(const std::string& status, const std::string& previousState) override {
        connectionsLost.push_back({status, previousState});
    }
    void OnReceiveServerMaintenanceMessage() override { ++maintenanceMessages; }

    std::vector<ChargeCashCall> chargeCashCalls;
    std::vector<bool> levelAborts;
    std::vector<bool> levelRestarts;
    std::vector<PlayerRating> ratingChanges;
    int tutorialCompletePoints = 0;
    std::vector<EULAAction> eulaActions;
    // The connection flow's other reports by name, in order ("OnUserAuthInService " + the mission scene).
    std::vector<std::string> reports;
    std::vector<std::pair<std::string, std::string>> connectionsLost;  // status, previous state
    int maintenanceMessages = 0;
};

// Installs a service for the lifetime of a scope.
class ScopedAnalyticsService {
public:
    explicit ScopedAnalyticsService(IAnalyticsService& service) : previous_(AnalyticsService::SetCurrent(&service)) {}
    ~ScopedAnalyticsService() { AnalyticsService::SetCurrent(previous_); }
    ScopedAnalyticsService(const ScopedAnalyticsService&) = delete;
    ScopedAnalyticsService& operator=(const ScopedAnalyticsService&) = delete;

private:
    IAnalyticsService* previous_;
};
