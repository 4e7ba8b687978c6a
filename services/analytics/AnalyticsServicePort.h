#pragma once
// The analytics port of the account rules and the session
// (account/AnalyticsService.h) on the facade: each report becomes the facade's
// operation of that name. The client installs it at start-up.

#include "account/AnalyticsService.h"

class AnalyticsHelperService : public IAnalyticsService {
public:
    void OnAccountChargeCash(const std::vector<int32_t>& cashAmount,
                             std::optional<CashOperationType> operationType) override;
    void OnAccountRatingChange(PlayerRating ratingId) override;
    void OnTutorialCompletePointReached() override;
    void OnLevelAbort(bool isMainMission) override;
    void OnLevelRestart(bool isMainMission) override;
    void OnEULAAction(EULAAction action) override;
    void OnHandleAuthorizationResponse() override;
    void UpdateUserData() override;
    void OnFirstIntroStart() override;
    void OnUserReturns() override;
    void OnUserAuthInService(const std::string& lastSavedMission) override;
    void OnConnectionLost(const std::string& status, const std::string& previousState) override;
    void OnReceiveServerMaintenanceMessage() override;
};
