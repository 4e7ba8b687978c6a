// The launch counters of the rate prompt, when it may be offered, and the answer kept.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "core/Clock.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "data/tables/GameParameters.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/World.h"
#include "protocol/common/Constants.h"
#include "services/FacadeEvents.h"
#include "shell/RateUs.h"

namespace {

namespace engine = korv::engine;
using engine::MNDialogResult;
using KorvaneCommon::Utils::Constants;

// Plays launches, waiting times and dialog answers against an in-memory preference store and a
// clock moved by hand, then checks the stored values and whether the prompt may be offered. RateUs
// counts a launch once per process, so Launch clears its static state while the preferences stay,
// as they would across a restart. IsTimeToRate decides from those preferences, the clock and the
// limits in GameParameters. The limits are globals, so RateWorld sets them to small known values
// and restores them at the end.
constexpr int64_t kDayMs = 86400000;
constexpr int64_t kStart = 738000LL * kDayMs;

struct RateWorld {
    RateWorld() : clock(kStart * 10000), scopedPrefs(prefs) {
        previousClock = korv::Clock::SetDevice(&clock);
        RateUs::ResetForTests();
        GameParameters::DAYS_UNTIL_PROMPT = 30;
        GameParameters::USES_UNTIL_PROMPT = 3;
        GameParameters::DAYS_BEFORE_REMINDING = 2;
    }
    ~RateWorld() {
        RateUs::ResetForTests();
        GameParameters::DAYS_UNTIL_PROMPT = saved[0];
        GameParameters::USES_UNTIL_PROMPT = saved[1];
        GameParameters::DAYS_BEFORE_REMINDING = saved[2];
        engine::NativeDialogs::ResetForTests();
        // The device clock points at a member, so it must be replaced before this object ends.
        korv::Clock::SetDevice(previousClock);
    }
    // A new process launched at the clock's now.
    void Launch() {
        RateUs::ResetForTests();
        RateUs::IncreaceLaunchCount();
    }
    // Times are kept as text because milliseconds since year 1 do not fit a 32-bit integer. An
    // absent key reads as 0, while text that is no number would make stoll throw.
    int64_t Time(const char* key) const { return std::stoll(prefs.GetString(key, "0")); }

    // This initialiser runs before the constructor body overwrites the three limits, so it
    // captures the values to restore.
    const int32_t saved[3] = {GameParameters::DAYS_UNTIL_PROMPT, GameParameters::USES_UNTIL_PROMPT,
                              GameParameters::DAYS_BEFORE_REMINDING};
    korv::ManualClock clock;
    const korv::IClock* previousClock = nullptr;
    korv::MemoryPreferences prefs;
    // Declared after prefs, which it refers to, so it is undone first.
    korv::ScopedPreferences scopedPrefs;
};

TEST(RateUs, OnlyTheFirstCountOfAProcessCounts) {
    RateWorld w;
    CapturingLogSink log;
    RateUs::IncreaceLaunchCount();
    w.clock.AdvanceMillis(5000);
    // The second call in the same process changes nothing: the use count stays 1 and the current
    // launch keeps kStart, not the time five seconds later.
    RateUs::IncreaceLaunchCount();
    EXPECT_EQ(w.prefs.GetString(RateUs::PREF_TRACKING_VERSION), Constants::BUILD_VERSION);
    EXPECT_EQ(w.prefs.GetInt(RateUs::PREF_USE_COUNT), 1);
    EXPECT_EQ(w.Time(RateUs::PREF_FIRST_LAUNCH), kStart);
    EXPECT_EQ(w.Time(RateUs::PREF_CURR_LAUNCH), kStart);
    EXPECT_TRUE(log.Contains("RateApp: Use count: 1"));

    w.clock.AdvanceMillis(kDayMs);
    w.Launch();
    EXPECT_EQ(w.prefs.GetInt(RateUs::PREF_USE_COUNT), 2);
    EXPECT_EQ(w.Time(RateUs::PREF_FIRST_LAUNCH), kStart) << "the first launch stays";
    EXPECT_EQ(w.Time(RateUs::PREF_CURR_LAUNCH), kStart + 5000 + kDayMs);
}

TEST(RateUs, ANewVersionStartsItsCountersAfresh) {
    RateWorld w;
    // A stored version other than the current one discards everything below, including the rated
    // and declined marks, so a new version may ask again. The use count ends at 1, not 0, because
    // this launch is counted after the reset.
    w.prefs.SetString(RateUs::PREF_TRACKING_VERSION, "0.9.0");
    w.prefs.SetString(RateUs::PREF_FIRST_LAUNCH, "12345");
    w.prefs.SetInt(RateUs::PREF_USE_COUNT, 40);
    w.prefs.SetInt(RateUs::PREF_IS_THIS_VERSION_RATED, 1);
    w.prefs.SetInt(RateUs::PREF_IS_USED_DECLINED, 1);
    w.prefs.SetString(RateUs::PREF_REMINDER_DATE, "777");
    RateUs::IncreaceLaunchCount();
    EXPECT_EQ(w.prefs.GetString(RateUs::PREF_TRACKING_VERSION), Constants::BUILD_VERSION);
    EXPECT_EQ(w.Time(RateUs::PREF_FIRST_LAUNCH), kStart);
    EXPECT_EQ(w.prefs.GetInt(RateUs::PREF_USE_COUNT), 1);
    EXPECT_EQ(w.prefs.GetInt(RateUs::PREF_IS_THIS_VERSION_RATED), 0);
    EXPECT_EQ(w.prefs.GetInt(RateUs::PREF_IS_USED_DECLINED), 0);
    EXPECT_EQ(w.prefs.GetString(RateUs::PREF_REMINDER_DATE), "0");
    EXPECT_EQ(w.Time(RateUs::PREF_CURR_LAUNCH), kStart);
}

TEST(RateUs, ATimeThatIsNoNumberReadsAsZero) {
    RateWorld w;
    // With the current version stored, the reset for a new version does not run, so the unreadable
    // time itself is what gets replaced. It reads as 0, counts as no first launch, and now is
    // written instead.
    w.prefs.SetString(RateUs::PREF_TRACKING_VERSION, Constants::BUILD_VERSION);
    w.prefs.SetString(RateUs::PREF_FIRST_LAUNCH, "garbage");
    CapturingLogSink log;
    RateUs::IncreaceLaunchCount();
    EXPECT_EQ(w.Time(RateUs::PREF_FIRST_LAUNCH), kStart);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "RateApp_first_launch"));
}

TEST(RateUs, IsTimeToRateWaitsForEveryCondition) {
    // Launched three times (the use count reaches USES_UNTIL_PROMPT), the first 30 days ago.
    struct Case {
        const char* what;
        int64_t sinceFirstLaunch;
        int64_t sinceThisLaunch;
        int32_t uses;
        int declined;
        int rated;
        int64_t sinceReminder;  // -1: never reminded
        bool expected;
    };
    const int64_t days30 = 30 * kDayMs;
    // The limits are inclusive: 300000 ms is five minutes and passes, 299999 does not; 30 days
    // pass, one ms less does not; a reminder two days old no longer blocks. A refused row breaks
    // one condition and meets the others, so it shows which one stopped the prompt.
    const Case cases[] = {
        {"every condition met", days30, 300000, 3, 0, 0, -1, true},
        {"first five minutes of a launch", 100 * kDayMs, 299999, 9, 0, 0, -1, false},
        {"one ms short of DAYS_UNTIL_PROMPT", days30 - 1, 300000, 3, 0, 0, -1, false},
        {"too few uses", days30, 300000, 2, 0, 0, -1, false},
        {"declined", days30, 300000, 3, 1, 0, -1, false},
        {"rated", days30, 300000, 3, 0, 1, -1, false},
        {"reminded a day ago", days30, 300000, 3, 0, 0, kDayMs, false},
        {"reminded two days ago", days30, 300000, 3, 0, 0, 2 * kDayMs, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RateWorld w;
        const int64_t now = kStart + 200 * kDayMs;
        w.clock.SetUtcMillis(now);
        w.prefs.SetString(RateUs::PREF_FIRST_LAUNCH, std::to_string(now - c.sinceFirstLaunch));
        w.prefs.SetString(RateUs::PREF_CURR_LAUNCH, std::to_string(now - c.sinceThisLaunch));
        w.prefs.SetInt(RateUs::PREF_USE_COUNT, c.uses);
        w.prefs.SetInt(RateUs::PREF_IS_USED_DECLINED, c.declined);
        w.prefs.SetInt(RateUs::PREF_IS_THIS_VERSION_RATED, c.rated);
        // For -1 the key is left absent, which is the state of a player who never chose to be
        // reminded.
        if (c.sinceReminder >= 0) w.prefs.SetString(RateUs::PREF_REMINDER_DATE, std::to_string(now - c.sinceReminder));
        EXPECT_EQ(RateUs::IsTimeToRate(), c.expected);
    }
}

// A use count at the int's limit stays there; stored times far in the past are long ago, not the future.
TEST(RateUs, CountersAndTimesAtTheEndsOfTheirRangeStayThere) {
    RateWorld w;
    w.prefs.SetString(RateUs::PREF_TRACKING_VERSION, Constants::BUILD_VERSION);
    // Now minus the smallest 64-bit value exceeds the type's range, so a plain subtraction would
    // overflow and could make the launch look as if it lay in the future.
    w.prefs.SetString(RateUs::PREF_FIRST_LAUNCH, "-9223372036854775808");
    w.prefs.SetInt(RateUs::PREF_USE_COUNT, INT32_MAX);
    w.Launch();
    EXPECT_EQ(w.prefs.GetInt(RateUs::PREF_USE_COUNT), INT32_MAX);
    // Launch has just stored now as the current launch, so this extreme value has to be written
    // after it.
    w.prefs.SetString(RateUs::PREF_CURR_LAUNCH, "-9223372036854775807");
    w.prefs.SetString(RateUs::PREF_REMINDER_DATE, "-9223372036854775808");
    EXPECT_TRUE(RateUs::IsTimeToRate());
}

TEST(RateUs, TheDialogsAnswerIsKeptAndReported) {
    struct Case {
        int button;  // -1 closes
        MNDialogResult result;
        const char* key;
    };
    // The button index follows the order in which the dialog lists its buttons: rate, later, no.
    const Case cases[] = {
        {0, MNDialogResult::RATED, RateUs::PREF_IS_THIS_VERSION_RATED},
        {1, MNDialogResult::REMIND, RateUs::PREF_REMINDER_DATE},
        {2, MNDialogResult::DECLINED, RateUs::PREF_IS_USED_DECLINED},
        {-1, MNDialogResult::CLOSED, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        RateWorld w;
        engine::World world;
        analytics_test::FacadeRecorder analytics;
        // The server events are cleared for each case, so back() below can only be this case's
        // event.
        KorvaneServer::ServerRequest::ResetForTests();
        auto* rate = world.CreateGameObject("Rate")->AddComponent<RateUs>();
        EXPECT_EQ(w.prefs.GetInt(RateUs::PREF_USE_COUNT), 1) << "a new rate object counts the launch";
        rate->OpenRateAppDialog();
        ASSERT_EQ(engine::NativeDialogs::openDialogs().size(), 1u);
        EXPECT_EQ(engine::NativeDialogs::openDialogs()[0].title, "rate_us_header");
        EXPECT_EQ(engine::NativeDialogs::openDialogs()[0].buttons,
                  (std::vector<std::string>{"rate_us_button_rate", "rate_us_button_later", "rate_us_button_no"}));
        // Time passes while the dialog is open, so the reminder date must be the moment of the
        // answer, kStart + 1234, and not that of opening.
        w.clock.AdvanceMillis(1234);
        // The answer is only prepared here; the callback runs when the answers are delivered on
        // the next line.
        engine::NativeDialogs::ScriptAnswer(c.button);
        engine::NativeDialogs::DeliverAnswers();
        const std::string result = engine::MNDialogResultName(c.result);
        // The server event and the analytics event carry the same result name, also when the
        // dialog is merely closed and nothing is stored.
        EXPECT_EQ(analytics_test::ServerEvents().back(), "RateUs {result=" + result + "}");
        EXPECT_EQ(analytics.EventTexts("progress"), std::vector<std::string>{"Rate_Dialog {result=" + result + "}"});
        EXPECT_EQ(w.prefs.GetInt(RateUs::PREF_IS_THIS_VERSION_RATED), c.result == MNDialogResult::RATED ? 1 : 0);
        EXPECT_EQ(w.prefs.GetInt(RateUs::PREF_IS_USED_DECLINED), c.result == MNDialogResult::DECLINED ? 1 : 0);
        EXPECT_EQ(w.Time(RateUs::PREF_REMINDER_DATE), c.result == MNDialogResult::REMIND ? kStart + 1234 : 0);
    }
}

TEST(RateUs, RemindBlocksThePromptForDaysBeforeReminding) {
    RateWorld w;
    RateUs::IncreaceLaunchCount();
    // Five uses and forty days exceed the limits of 3 and 30, so from here on only the reminder
    // can hold the prompt back.
    w.prefs.SetInt(RateUs::PREF_USE_COUNT, 5);
    w.clock.AdvanceMillis(40 * kDayMs);
    engine::World world;
    // This object does not count a second launch, as the process was counted above. A new count
    // would set the current launch to now, and the five-minute wait would block the prompt.
    auto* rate = world.CreateGameObject("Rate")->AddComponent<RateUs>();
    EXPECT_TRUE(RateUs::IsTimeToRate());
    // The handler is called directly, without a dialog, and stores now as the reminder date.
    rate->OnDialogEvent(MNDialogResult::REMIND);
    EXPECT_FALSE(RateUs::IsTimeToRate());
    // One ms short of two days still blocks; the next ms completes them and the prompt may return.
    w.clock.AdvanceMillis(2 * kDayMs - 1);
    EXPECT_FALSE(RateUs::IsTimeToRate());
    w.clock.AdvanceMillis(1);
    EXPECT_TRUE(RateUs::IsTimeToRate());
}

}  // namespace
