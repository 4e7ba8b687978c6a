/*
 * Decides when the player may be asked for a rating, from launch times and counters kept in the
 * preferences. IncreaceLaunchCount updates them once per process, IsTimeToRate only reads them,
 * and OnDialogEvent records the answer that later checks obey. Rated and declined answers hold
 * until the build version changes, which starts the whole record again.
 */
#include "shell/RateUs.h"

#include <charconv>

#include "core/GameUtilsCore.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Preferences.h"
#include "data/tables/GameParameters.h"
#include "protocol/common/Constants.h"
#include "services/analytics/AnalyticsHelper.h"

namespace engine = korv::engine;
using KorvaneCommon::Utils::Constants;

namespace {

constexpr int64_t kMillisecondsInDay = 86400000;
// Less than this into a launch is too early to ask.
constexpr int64_t kLaunchSettleMillis = 299999;

// A time kept as decimal text; text that is no 64-bit integer reads as 0 (and is logged).
int64_t ReadTime(const char* key) {
    // Times are stored as text because a present-day time in milliseconds does not fit into 32
    // bits.
    const std::string text = korv::Preferences::Current().GetString(key, "0");
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "12x" parses as 12 but stops before the end, so it reads as
    // 0, as does empty text.
    if (error != std::errc() || at != end) {
        Log::Warning(std::string("RateApp: ") + key + " holds no time: \"" + text + "\"; read as 0");
        return 0;
    }
    return value;
}

void WriteTime(const char* key, int64_t time) { korv::Preferences::Current().SetString(key, std::to_string(time)); }

}  // namespace

void RateUs::IncreaceLaunchCount() {
    if (_isCheckedThisLaunch) return;
    _isCheckedThisLaunch = true;
    korv::Preferences& prefs = korv::Preferences::Current();
    const int64_t now = GameUtilsCore::CurrentTime();
    // On a first run this makes the versions equal, so the branch below takes the count from its
    // default to 1.
    if (!prefs.HasKey(PREF_TRACKING_VERSION)) prefs.SetString(PREF_TRACKING_VERSION, Constants::BUILD_VERSION);
    const std::string version = prefs.GetString(PREF_TRACKING_VERSION);
    if (version == Constants::BUILD_VERSION) {
        // Written only while unset; a later launch must not move it, or the days until the prompt
        // would start over.
        if (ReadTime(PREF_FIRST_LAUNCH) == 0) WriteTime(PREF_FIRST_LAUNCH, now);
        const int32_t count = korv::IncrementSaturated(prefs.GetInt(PREF_USE_COUNT));
        prefs.SetInt(PREF_USE_COUNT, count);
        Log::Debug("RateApp: Use count: " + std::to_string(count));
    } else {
        // A new build version forgets the old answers too, so a player who declined or rated
        // before can be asked again.
        prefs.SetString(PREF_TRACKING_VERSION, Constants::BUILD_VERSION);
        WriteTime(PREF_FIRST_LAUNCH, now);
        prefs.SetInt(PREF_USE_COUNT, 1);
        prefs.SetInt(PREF_IS_THIS_VERSION_RATED, 0);
        prefs.SetInt(PREF_IS_USED_DECLINED, 0);
        prefs.SetString(PREF_REMINDER_DATE, "0");
    }
    WriteTime(PREF_CURR_LAUNCH, now);
    prefs.Save();
}

bool RateUs::IsTimeToRate() {
    const korv::Preferences& prefs = korv::Preferences::Current();
    const int64_t now = GameUtilsCore::CurrentTime();
    // 299999 ms after the launch is still too early, 300000 ms (five minutes) is enough. A clock
    // set back gives a negative difference, which also means no.
    if (korv::SubtractSaturated(now, ReadTime(PREF_CURR_LAUNCH)) <= kLaunchSettleMillis) return false;
    if (korv::SubtractSaturated(now, ReadTime(PREF_FIRST_LAUNCH)) <
        static_cast<int64_t>(GameParameters::DAYS_UNTIL_PROMPT) * kMillisecondsInDay)
        return false;
    if (prefs.GetInt(PREF_USE_COUNT) < GameParameters::USES_UNTIL_PROMPT || prefs.GetInt(PREF_IS_USED_DECLINED) != 0 ||
        prefs.GetInt(PREF_IS_THIS_VERSION_RATED) != 0)
        return false;
    // With no reminder asked for, the stored time is 0, so the difference is the full current time
    // and the wait counts as over.
    if (korv::SubtractSaturated(now, ReadTime(PREF_REMINDER_DATE)) <
        static_cast<int64_t>(GameParameters::DAYS_BEFORE_REMINDING) * kMillisecondsInDay)
        return false;
    return true;
}

void RateUs::OpenRateAppDialog() {
    // The engine's rating dialog takes no store page: androidAppUrl and appleAppId stay with the
    // component for a platform whose dialog opens one.
    engine::Ref<RateUs> self(this);
    engine::NativeDialogs::ShowRateDialog(
        LocalizationUtils::LocalizeText("rate_us_header"), LocalizationUtils::LocalizeText("rate_us_text"),
        LocalizationUtils::LocalizeText("rate_us_button_rate"), LocalizationUtils::LocalizeText("rate_us_button_later"),
        LocalizationUtils::LocalizeText("rate_us_button_no"), [self](engine::MNDialogResult result) {
            if (self) self->OnDialogEvent(result);
        });
}

void RateUs::OnDialogEvent(engine::MNDialogResult result) {
    Log::Debug("RateApp: dialog event: " + engine::MNDialogResultName(result));
    korv::Preferences& prefs = korv::Preferences::Current();
    switch (result) {
        case engine::MNDialogResult::DECLINED: prefs.SetInt(PREF_IS_USED_DECLINED, 1); break;
        // Postponing stores the moment of the answer, from which IsTimeToRate counts the days
        // before the next prompt.
        case engine::MNDialogResult::REMIND: WriteTime(PREF_REMINDER_DATE, GameUtilsCore::CurrentTime()); break;
        case engine::MNDialogResult::RATED: prefs.SetInt(PREF_IS_THIS_VERSION_RATED, 1); break;
        // Other results change no stored answer, yet they are still reported to analytics below.
        default: break;
    }
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->OnRateUs(result);
    prefs.Save();
}
