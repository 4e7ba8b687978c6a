/*
 * Uses flags in the preferences to tell first reports from later ones, and turns a script's
 * parameter into a survival map number.
 */
#include "shell/AnalyticsHelper.h"

#include "core/Preferences.h"
#include "rules/mission/QuestEventManager.h"
#include "shell/ShellAnalytics.h"

namespace {

constexpr const char* kFirstLaunchKey = "first_app_launch";
constexpr const char* kPhoneStateLoggedKey = "READ_PHONE_STATE_Logged";

}  // namespace

void AnalyticsHelper::OnAppLaunch() {
    korv::Preferences& preferences = korv::Preferences::Current();
    const bool first = preferences.GetInt(kFirstLaunchKey, 0) == 0;
    // Set even when no service is installed, so that launch still uses up the first-launch report.
    if (first) preferences.SetInt(kFirstLaunchKey, 1);
    if (current_) current_->OnAppLaunch(first ? "First_AppLaunch" : "AppLaunch");
}

void AnalyticsHelper::AskForPhoneStatePermission(bool needed) {
    korv::Preferences& preferences = korv::Preferences::Current();
    if (preferences.HasKey(kPhoneStateLoggedKey)) return;
    // Stored before needed is tested, so a first call with true also ends later reports.
    preferences.SetInt(kPhoneStateLoggedKey, 1);
    if (!needed) ShellAnalytics::Current().OnPermissionAction(PermissionAction::Skipped, "READ_PHONE_STATE");
}

int32_t AnalyticsHelper::GetSurvivalTopologyIndex(const QuestEventManager* script) {
    const int32_t random = script ? script->GetGlobalParameterValueByName("Random") : 0;
    // Bounds are inclusive: 200 gives 1, 201 gives 2, and 1001 passes them all.
    for (size_t i = 0; i < _survivalTopologies.size(); ++i)
        if (_survivalTopologies[i] >= random) return static_cast<int32_t>(i + 1);
    return -1;
}
