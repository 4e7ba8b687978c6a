/*
 * Forwards the reports of the account rules and the session to AnalyticsHelper and keeps no state
 * of its own. Some reports go to static operations and are passed on in any case. The others need
 * the facade's instance, which is looked up at each call; while there is none, the report is
 * dropped. Since the methods return nothing, a caller can't tell a dropped report from one passed
 * on.
 */
#include "services/analytics/AnalyticsServicePort.h"

#include "services/analytics/AnalyticsHelper.h"

// An absent operation type is passed on as absent; no default is put in its place here.
void AnalyticsHelperService::OnAccountChargeCash(const std::vector<int32_t>& cashAmount,
                                                 std::optional<CashOperationType> operationType) {
    AnalyticsHelper::OnAccountChargeCash(cashAmount, operationType);
}

void AnalyticsHelperService::OnAccountRatingChange(PlayerRating ratingId) { AnalyticsHelper::OnAccountRatingChange(ratingId); }

void AnalyticsHelperService::OnTutorialCompletePointReached() { AnalyticsHelper::OnTutorialCompletePointReached(); }

void AnalyticsHelperService::OnLevelAbort(bool isMainMission) {
    // The null check lets the session report before the facade exists, or after it is gone,
    // without a crash; such a report is not kept for later.
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->OnLevelAbort(isMainMission);
}

void AnalyticsHelperService::OnLevelRestart(bool isMainMission) {
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->OnLevelRestart(isMainMission);
}

void AnalyticsHelperService::OnEULAAction(EULAAction action) { AnalyticsHelper::OnEULAAction(action); }

void AnalyticsHelperService::OnHandleAuthorizationResponse() {
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->OnHandleAuthorizationResponse();
}

void AnalyticsHelperService::UpdateUserData() {
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->UpdateUserData();
}

void AnalyticsHelperService::OnFirstIntroStart() {
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->OnFirstIntroStart();
}

void AnalyticsHelperService::OnUserReturns() {
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->OnUserReturns();
}

void AnalyticsHelperService::OnUserAuthInService(const std::string& lastSavedMission) {
    AnalyticsHelper::OnUserAuthInService(lastSavedMission);
}

void AnalyticsHelperService::OnConnectionLost(const std::string& status, const std::string& previousState) {
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->OnConnectionLost(status, previousState);
}

void AnalyticsHelperService::OnReceiveServerMaintenanceMessage() {
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->OnReceiveServerMaintenanceMessage();
}
