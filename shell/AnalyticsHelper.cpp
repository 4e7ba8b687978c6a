#include "shell/AnalyticsHelper.h"

#include "core/Preferences.h"
#include "shell/ShellAnalytics.h"

namespace {

constexpr const char* kFirstLaunchKey = "first_app_launch";
constexpr const char* kPhoneStateLoggedKey = "READ_PHONE_STATE_Logged";

}  // namespace

void AnalyticsHelper::OnAppLaunch() {
    korv::Preferences& preferences = korv::Preferences::Current();
    const bool first = preferences.GetInt(kFirstLaunchKey, 0) == 0;
    if (first) preferences.SetInt(kFirstLaunchKey, 1);
    if (current_) current_->OnAppLaunch(first ? "First_AppLaunch" : "AppLaunch");
}

void AnalyticsHelper::AskForPhoneStatePermission(bool needed) {
    korv::Preferences& preferences = korv::Preferences::Current();
    if (preferences.HasKey(kPhoneStateLoggedKey)) return;
    preferences.SetInt(kPhoneStateLoggedKey, 1);
    if (!needed) ShellAnalytics::Current().OnPermissionAction(PermissionAction::Skipped, "READ_PHONE_STATE");
}
