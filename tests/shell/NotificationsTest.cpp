// The reminders scheduled on a loss of focus and cancelled on its return.

#include <gtest/gtest.h>

#include <cstdint>

#include "core/Clock.h"
#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "engine/platform/LocalNotifications.h"
#include "shell/AndroidNotificationProvider.h"
#include "shell/Notifications.h"
#include "shell/ShellWorld.h"

namespace {

namespace engine = korv::engine;
using Tags = Notifications::NotificationTags;

// Loses and regains focus on a shell world, or calls the notification objects directly, and reads
// the outcome from the engine's static lists of scheduled notifications and channels.
// NotificationWorld pins the device clock at 21:00 so that the hour a reminder falls in is known,
// and sets the server clock from which delays are counted. Clocks, texts and notifications are
// process-wide state, so the fixture resets them on the way in and out, and a loop over cases
// builds a fresh one for each case.
constexpr int64_t kMinute = 60000;
// Some day at 21:00 local time (the device clock has no offset), in ms since 0001-01-01.
constexpr int64_t kDay = 738000LL * 86400000;
constexpr int64_t k2100 = kDay + 21 * 60 * kMinute;

// Members are built before the constructor body, so the shell world already exists when the body
// sets the clock and calls Instance(). It is also destroyed after the destructor body, when the
// resets are done.
struct NotificationWorld {
    // ManualClock starts from ticks of 100 ns, 10000 to a millisecond, hence the factor.
    NotificationWorld() : clock(k2100 * 10000) {
        previousClock = korv::Clock::SetDevice(&clock);
        // The server clock runs seven minutes ahead, so a delay taken against the wrong clock
        // shows up: a cooldown of 90 minutes gives 5400 s against the server, but 97 minutes or
        // 5820 s against the device.
        korv::Clock::SetServerTimeMillis(k2100 + 7 * kMinute);
        engine::LocalNotifications::ResetForTests();
        Notifications::ResetForTests();
        korv::LocalizationStore::Texts texts;
        // The survival title gets no entry here, which is what lets the first test see a key used
        // as the title.
        texts.Add("notification_text_daily_reward", "Your daily reward waits");
        texts.Add("notification_text_survival_cooldown", "Survival is open again");
        korv::LocalizationStore::SetCurrent("English", std::move(texts));
        notifications = Notifications::Instance();
    }
    ~NotificationWorld() {
        Notifications::ResetForTests();
        engine::LocalNotifications::ResetForTests();
        korv::LocalizationStore::ResetForTests();
        // The device clock points at a member of this object, so the previous one has to be back
        // before the object goes away.
        korv::Clock::SetDevice(previousClock);
    }
    // The survival cooldown ends this many minutes after the server clock's now (0: no cooldown).
    void CooldownIn(int64_t minutes) {
        const int64_t end = minutes ? korv::Clock::ServerTimeMillis() + minutes * kMinute : 0;
        // The source yields an absolute end time, captured by value: moving a clock later changes
        // the remaining delay, not the end.
        Notifications::SetSurvivalCooldownSource([end] { return end; });
    }
    const std::vector<engine::ScheduledNotification>& scheduled() const {
        return engine::LocalNotifications::scheduled();
    }

    korv::ManualClock clock;
    const korv::IClock* previousClock = nullptr;
    shell_test::ShellWorld shell;
    Notifications* notifications = nullptr;
};

TEST(Notifications, FocusLostAt2100SchedulesTheDailyAndTheSurvivalReminders) {
    struct Case {
        int64_t cooldownMinutes;
        int64_t survivalSeconds;  // 0: no survival reminder
        const char* survivalChannel;
    };
    // 90 minutes are 5400 s and 30 minutes are 1800 s; the latter ends at 21:30, before the night
    // starts.
    const Case cases[] = {
        {90, 5400, AndroidNotificationProvider::NOTIFICATION_NIGHT_CHANNEL_NAME},  // 22:30 falls in the night
        {30, 1800, AndroidNotificationProvider::NOTIFICATION_CHANNEL_NAME},
        {0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cooldownMinutes);
        NotificationWorld w;
        // The source must be set before focus is lost, because that event does the scheduling.
        w.CooldownIn(c.cooldownMinutes);
        CapturingLogSink log;
        w.shell.world.ApplicationFocus(false);

        // The daily reminder comes first and the survival one second, so the indexes below rely on
        // this count.
        ASSERT_EQ(w.scheduled().size(), c.survivalSeconds ? 2u : 1u);
        const engine::LocalNotification& daily = w.scheduled()[0].notification;
        EXPECT_EQ(daily.title, "Velmora");
        EXPECT_EQ(daily.text, "Your daily reward waits");
        EXPECT_EQ(daily.fireInSeconds, 86400);
        // 24 hours after 21:00 is again 21:00, outside the night, so the silent channel here does
        // not come from the hour.
        EXPECT_EQ(daily.channel, "velmora_night_notifications") << "the daily reminder is always silent";
        EXPECT_EQ(daily.color, (engine::Color32{255, 68, 68, 255}.ToColor()));
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Set notifictaion: Your daily reward waits at 86400"));
        // The tag keeps its ids as text while the scheduled list holds numbers, hence the
        // conversion.
        EXPECT_EQ(w.notifications->NotificationIds(Tags::NOTI_24_HOURS),
                  std::vector<std::string>{std::to_string(w.scheduled()[0].id)});
        if (!c.survivalSeconds) {
            EXPECT_TRUE(w.notifications->NotificationIds(Tags::NOTI_SURVIVAL_COOLDOWN).empty());
            continue;
        }
        const engine::LocalNotification& survival = w.scheduled()[1].notification;
        EXPECT_EQ(survival.fireInSeconds, c.survivalSeconds);
        EXPECT_EQ(survival.channel, c.survivalChannel);
        EXPECT_EQ(survival.title, "Velmora: Survival") << "a missing title key shows as the key";
        EXPECT_EQ(survival.text, "Survival is open again");
        EXPECT_EQ(w.notifications->NotificationIds(Tags::NOTI_SURVIVAL_COOLDOWN).size(), 1u);
    }
}

TEST(Notifications, TheNightRunsFrom2200To0800Local) {
    struct Case {
        int64_t eventMinuteOfDay;
        bool silent;
    };
    // The night includes its first minute and excludes its last bound: 21:59 sounds, 22:00 is
    // silent, 07:59 is silent, 08:00 sounds. The morning times add 24 * 60 because they fall on
    // the next day: 07:59 is minute 1919, less 1260 for 21:00 leaves a delay of 659 minutes.
    const Case cases[] = {{22 * 60 - 1, false}, {22 * 60, true}, {7 * 60 + 59 + 24 * 60, true}, {8 * 60 + 24 * 60, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eventMinuteOfDay);
        NotificationWorld w;
        // This server time is unrelated to the device's date. Only the distance from it to the end
        // matters, and that distance is added to the device's local time to find the hour.
        const int64_t server = 5000 * kMinute;
        const int64_t delay = (c.eventMinuteOfDay - 21 * 60) * kMinute;
        w.notifications->SetLocalNotificationByTimeInMs(server, server + delay, Tags::NOTI_SURVIVAL_COOLDOWN, "m", "t");
        ASSERT_EQ(w.scheduled().size(), 1u);
        EXPECT_EQ(w.scheduled()[0].notification.fireInSeconds, delay / 1000);
        EXPECT_EQ(w.scheduled()[0].notification.channel == "velmora_night_notifications", c.silent);
    }
}

// A delay of zero is refused just like a negative one; the two calls cover 0 ms and -1 ms.
TEST(Notifications, AnEndNotAfterTheServerClockSchedulesNothing) {
    NotificationWorld w;
    w.notifications->SetLocalNotificationByTimeInMs(1000, 1000, Tags::NOTI_SURVIVAL_COOLDOWN, "m", "t");
    w.notifications->SetLocalNotificationByTimeInMs(1000, 999, Tags::NOTI_SURVIVAL_COOLDOWN, "m", "t");
    EXPECT_TRUE(w.scheduled().empty());
}

TEST(Notifications, FocusGainedAndDropCancelEverything) {
    NotificationWorld w;
    w.CooldownIn(30);
    w.shell.world.ApplicationFocus(false);
    ASSERT_EQ(w.scheduled().size(), 2u);
    w.shell.world.ApplicationFocus(true);
    EXPECT_TRUE(w.scheduled().empty());

    // A second loss of focus schedules both reminders again, so cancelling leaves nothing behind
    // that blocks them.
    w.shell.world.ApplicationFocus(false);
    ASSERT_EQ(w.scheduled().size(), 2u);
    // Dropping by tag removes that tag's reminder alone; the daily one, known by its title, stays
    // until everything is dropped.
    w.notifications->DropLocalNotification(Tags::NOTI_SURVIVAL_COOLDOWN);
    ASSERT_EQ(w.scheduled().size(), 1u);
    EXPECT_EQ(w.scheduled()[0].notification.title, "Velmora");
    Notifications::DropAllLocalNotifications();
    EXPECT_TRUE(w.scheduled().empty());
}

TEST(Notifications, ChannelsAreRegisteredOnceWithTheirImportance) {
    NotificationWorld w;
    Notifications::Initialize();
    Notifications::Initialize();
    ASSERT_NE(Notifications::provider(), nullptr);
    EXPECT_TRUE(Notifications::provider()->IsInitialized());
    EXPECT_TRUE(Notifications::provider()->IsNotificationsAllowed());
    // Initialising the provider directly, after two static calls, must not add channels either, so
    // the count below stays at two.
    Notifications::provider()->Initialize(true);
    const auto& channels = engine::LocalNotifications::channels();
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[0].id, "velmora_notifications");
    EXPECT_EQ(channels[0].name, "Velmora Channel");
    EXPECT_EQ(channels[0].description, "Standard notifications");
    EXPECT_EQ(channels[0].importance, engine::NotificationImportance::Default);
    EXPECT_EQ(channels[1].id, "velmora_night_notifications");
    EXPECT_EQ(channels[1].name, "Velmora Silent Channel");
    EXPECT_EQ(channels[1].description, "Silent notifications");
    EXPECT_EQ(channels[1].importance, engine::NotificationImportance::Low);
}

// The provider made here is separate from the one Notifications holds, but it schedules into the
// same static list, which is why the fixture sees its reminder.
TEST(AndroidNotificationProvider, AnIdThatIsNoIntegerIsIgnored) {
    NotificationWorld w;
    AndroidNotificationProvider provider;
    provider.Initialize(true);
    const std::string id = provider.SetLocalNotifications("t", "x", 10, false);
    ASSERT_FALSE(id.empty());
    // The whole text must be a number that fits: 1x starts with a digit but has a rest, and
    // 99999999999 is above the 32-bit limit of 2147483647.
    for (const char* bad : {"", "abc", "1x", "99999999999"}) provider.DisableNotification(bad);
    EXPECT_EQ(w.scheduled().size(), 1u);
    provider.DisableNotification(id);
    EXPECT_TRUE(w.scheduled().empty());
}

}  // namespace
