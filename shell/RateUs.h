#pragma once
// The rate prompt: counts launches and days of use of this build version in
// the preferences, tells when the native rating dialog may be offered, and
// keeps the player's answer.

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/platform/NativeDialogs.h"

class RateUs : public korv::engine::Behaviour {
public:
    static constexpr const char* PREF_TRACKING_VERSION = "RateApp_tracking_version";
    static constexpr const char* PREF_FIRST_LAUNCH = "RateApp_first_launch";
    static constexpr const char* PREF_CURR_LAUNCH = "RateApp_curr_launch";
    static constexpr const char* PREF_USE_COUNT = "RateApp_use_count";
    static constexpr const char* PREF_IS_THIS_VERSION_RATED = "RateApp_is_version_rated";
    static constexpr const char* PREF_IS_USED_DECLINED = "RateApp_is_user_declined";
    static constexpr const char* PREF_REMINDER_DATE = "RateApp_reminder_date";

    // The store pages handed to the native dialog.
    std::string appleAppId;
    std::string androidAppUrl;

    // Counts this launch; only the first call of a process counts.
    static void IncreaceLaunchCount();
    static bool IsTimeToRate();
    // Shows the native rating dialog; its answer goes to OnDialogEvent.
    void OpenRateAppDialog();
    void OnDialogEvent(korv::engine::MNDialogResult result);

    // The next IncreaceLaunchCount counts again.
    static void ResetForTests() { _isCheckedThisLaunch = false; }

protected:
    void Awake() override { IncreaceLaunchCount(); }

private:
    static inline bool _isCheckedThisLaunch = false;
};
