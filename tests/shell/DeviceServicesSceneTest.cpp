// One scene with the device services together: the intro video on its camera
// reporting to analytics, and the reminders of a loss of focus.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/Clock.h"
#include "core/Files.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/Time.h"
#include "protocol/messages/responses/GetCoolDownResponse.h"
#include "services/FacadeEvents.h"
#include "shell/CooldownManager.h"
#include "shell/LobbyServices.h"
#include "shell/FullScreenVideoPlayer.h"
#include "shell/Notifications.h"
#include "shell/ShellWorld.h"
#include "ui/CooldownUI.h"
#include "support/TempDir.h"

namespace {

namespace engine = korv::engine;

// Two flows share one world. The intro is stopped part-way and both analytics services must hear
// the same two texts. Then a survival cooldown reaches the manager through a server response, and
// losing focus must schedule exactly two notifications.
TEST(DeviceServicesScene, IntroStoppedAtFrame300ThenFocusLostAt2100WithSurvivalIn90Minutes) {
    korv::test::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Videos");
    korv::test::WriteTextFile(dir.File("Videos/intro.asset.json"),
                              R"({"type": "VideoClip", "fields": {"frameCount": 1200, "frameRate": 30}})");
    korv::Files::SetResourcesRoot(dir.Path().string());
    // Whole days of 86,400,000 ms plus 21 hours make the moment 21:00 on day 738000. ManualClock
    // is given the value times 10000, the number of 100 ns ticks in a millisecond.
    const int64_t at2100 = 738000LL * 86400000 + 21LL * 3600000;
    korv::ManualClock clock(at2100 * 10000);
    const korv::IClock* previousClock = korv::Clock::SetDevice(&clock);
    // Server time runs an hour behind the device clock, so a cooldown end worked out from the
    // device clock would miss the check below by 3,600,000 ms.
    korv::Clock::SetServerTimeMillis(at2100 - 3600000);
    engine::LocalNotifications::ResetForTests();
    Notifications::ResetForTests();
    analytics_test::FacadeRecorder analytics;
    {
        // The world lives in an inner block so that its components are destroyed before the
        // statics are reset and the clock is put back.
        shell_test::ShellWorld shell;
        engine::World& world = shell.world;
        engine::Time::SetTimeScale(1);
        engine::GameObject* cameraObject = world.CreateGameObject("IntroCamera");
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        cameraObject->AddComponent<engine::AudioSource>();
        cameraObject->AddComponent<engine::VideoPlayer>();
        auto* intro = world.CreateGameObject("Intro")->AddComponent<FullScreenVideoPlayer>();
        intro->_camera = camera;
        intro->_videoClip = engine::Resources::Load<engine::VideoClip>("Videos/intro");
        world.Step(0.01f);
        bool tutorialLoaded = false;
        intro->Play([&] { tutorialLoaded = true; }, true);
        // Ten steps of one second at 30 frames a second reach frame 300, and 300 / 1200 gives
        // percent=25.
        for (int i = 0; i < 10; ++i) world.Step(1.0f);
        ASSERT_EQ(intro->player()->frame(), 300);
        intro->Stop();
        EXPECT_TRUE(tutorialLoaded);
        EXPECT_EQ(analytics.EventTexts("progress"), (std::vector<std::string>{"Intro_Play", "Intro_Stop {percent=25}"}));
        EXPECT_EQ(analytics.EventTexts("product"), (std::vector<std::string>{"Intro_Play", "Intro_Stop {percent=25}"}));

        // The survival cooldown as the lobby learns it: the server's answer for its label.
        RecordingLobbyServices lobby;
        ILobbyServices* previousLobby = LobbyServices::SetCurrent(&lobby);
        auto* label = world.CreateGameObject("SurvivalCooldown")->AddComponent<KorvaneCommon::UI::CooldownUI>();
        label->_timeContainer = world.CreateGameObject("Time");
        CooldownManager::Instance()->SetSurvivalCooldownListener(label);
        KorvaneServer::Operations::GetCoolDownResponse cooldowns;
        // The response takes 90 * 60 = 5400 seconds, while the manager answers with an end time in
        // server milliseconds, hence 90 * 60000 in the check.
        cooldowns.Add(CooldownManager::SURVIVAL_MODE_KEY, 90 * 60, 20);
        CooldownManager::Instance()->OnReceiveCooldownResponse(cooldowns);
        ASSERT_EQ(CooldownManager::Instance()->GetSurvivalModeCooldownTime(),
                  korv::Clock::ServerTimeMillis() + 90 * 60000);
        Notifications::Instance();
        world.ApplicationFocus(false);
        const auto& scheduled = engine::LocalNotifications::scheduled();
        ASSERT_EQ(scheduled.size(), 2u);
        // A full day ahead is 21:00 tomorrow; the 5400 seconds after it are the cooldown's end at
        // 22:30.
        EXPECT_EQ(scheduled[0].notification.fireInSeconds, 86400);
        EXPECT_EQ(scheduled[1].notification.fireInSeconds, 5400);
        for (const auto& s : scheduled) EXPECT_EQ(s.notification.channel, "velmora_night_notifications");
        // The recording lobby is a local of this block, so the pointer to it must be replaced
        // before the block ends.
        LobbyServices::SetCurrent(previousLobby);
    }
    Notifications::ResetForTests();
    engine::LocalNotifications::ResetForTests();
    korv::Clock::SetDevice(previousClock);
    korv::Files::ResetForTests();
}

}  // namespace
