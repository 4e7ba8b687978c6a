// The intro video on a camera: objects hidden while it plays, the watched
// fraction at a skip, a natural end and an error, and what analytics hears.

#include <gtest/gtest.h>

#include <filesystem>

#include "battle/input/InputManager.h"
#include "core/Files.h"
#include "core/Log.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "services/FacadeEvents.h"
#include "shell/FullScreenVideoPlayer.h"
#include "support/TempDir.h"

namespace {

namespace engine = korv::engine;
using Strings = std::vector<std::string>;

// A clip of 1200 frames at 30 a second (40 seconds) with its sound, written to a temporary folder,
// and an intro component wired to a camera and a few scene objects. Tests drive it with Play, Run
// and Stop, then read the objects' states and the recorded analytics.
struct IntroWorld {
    explicit IntroWorld(bool withPlayer = true) {
        std::filesystem::create_directories(dir.Path() / "Videos");
        std::filesystem::create_directories(dir.Path() / "Sounds");
        korv::test::WriteTextFile(dir.File("Videos/intro.asset.json"),
                                  R"({"type": "VideoClip", "fields": {"frameCount": 1200, "frameRate": 30, "audioTrack": "Sounds/intro"}})");
        korv::test::WriteTextFile(dir.File("Sounds/intro.asset.json"), R"({"type": "AudioClip", "fields": {"length": 40}})");
        korv::Files::SetResourcesRoot(dir.Path().string());
        engine::Time::SetTimeScale(1);

        engine::GameObject* cameraObject = world.CreateGameObject("IntroCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        // The camera starts disabled, so a test can see Play switch it on and the end switch it
        // off again.
        camera->SetEnabled(false);
        sound = cameraObject->AddComponent<engine::AudioSource>();
        if (withPlayer) cameraObject->AddComponent<engine::VideoPlayer>();
        hud = world.CreateGameObject("Hud");
        hiddenAlready = world.CreateGameObject("Hidden");
        hiddenAlready->SetActive(false);
        blocker = world.CreateGameObject("ClickBlocker");
        blocker->SetActive(false);

        intro = world.CreateGameObject("Intro")->AddComponent<FullScreenVideoPlayer>();
        intro->_camera = camera;
        intro->_videoClip = engine::Resources::Load<engine::VideoClip>("Videos/intro");
        // An active object, an inactive one and a null entry: hiding and restoring have to pass
        // over the null, and must not simply activate whatever is listed.
        intro->objectsToHide = {hud, hiddenAlready, nullptr};
        intro->_cameraClickBlocker = blocker;
        world.Step(0.01f);  // starts the component
    }
    ~IntroWorld() { korv::Files::ResetForTests(); }
    // Whole seconds of playback.
    void Run(int seconds) {
        // Each step moves the clip 30 frames, so Run(10) from the start ends at frame 300.
        for (int i = 0; i < seconds; ++i) world.Step(1.0f);
    }

    // Declared first and therefore destroyed last: the folder with the clip files outlives the
    // world that loaded them.
    korv::test::TempDir dir;
    engine::World world;
    analytics_test::FacadeRecorder analytics;
    // The intro's steps as the progress service heard them, each heard alike by the first wrapper.
    Strings IntroActions() const {
        const Strings progress = analytics.EventTexts("progress");
        // Runs at each call, so a test that reads the actions also checks that both wrappers heard
        // the same list.
        EXPECT_EQ(analytics.EventTexts("product"), progress);
        return progress;
    }
    engine::Camera* camera = nullptr;
    engine::AudioSource* sound = nullptr;
    engine::GameObject* hud = nullptr;
    engine::GameObject* hiddenAlready = nullptr;
    engine::GameObject* blocker = nullptr;
    FullScreenVideoPlayer* intro = nullptr;
    int callbacks = 0;
};

// Play's effects are checked one by one, then Stop has to undo them: camera off, hud back, blocker
// off. The fraction is 300 / 1200 = 0.25, reported as percent=25, and the callback runs once.
TEST(FullScreenVideoPlayer, StopAtFrame300Of1200ReportsAQuarterAndRestoresTheScene) {
    IntroWorld w;
    ASSERT_NE(w.intro->player(), nullptr);
    EXPECT_EQ(w.intro->player()->renderMode, engine::VideoRenderMode::CameraNearPlane);
    w.intro->Play([&] { ++w.callbacks; }, true);
    EXPECT_TRUE(w.camera->enabled());
    EXPECT_FALSE(w.hud->activeSelf());
    EXPECT_TRUE(w.blocker->activeSelf());
    EXPECT_TRUE(w.sound->isPlaying()) << "the clip's audio goes to the camera's audio source";
    w.Run(10);
    ASSERT_EQ(w.intro->player()->frame(), 300);
    w.intro->Stop();

    EXPECT_FLOAT_EQ(w.intro->currentPercent(), 0.25f);
    EXPECT_EQ(w.IntroActions(), (Strings{"Intro_Play", "Intro_Stop {percent=25}"}));
    EXPECT_EQ(w.callbacks, 1);
    EXPECT_FALSE(w.camera->enabled());
    EXPECT_TRUE(w.hud->activeSelf());
    EXPECT_FALSE(w.hiddenAlready->activeSelf()) << "each object gets back its own state";
    EXPECT_FALSE(w.blocker->activeSelf());
}

// A queued tap takes two frames, press and release. Nine seconds reach frame 270 and the press
// step goes on to 300. The release is handled before the clip would move to 330, so the fraction
// is still a quarter.
TEST(FullScreenVideoPlayer, ATapAtFrame300Of1200SkipsWithAQuarterWatched) {
    IntroWorld w;
    InputManager::RegisterType();
    w.world.CreateGameObject("InputManager")->AddComponent<InputManager>();
    w.intro->Play([&] { ++w.callbacks; }, true);
    w.Run(9);
    w.world.Service<engine::InputState>().queue.Tap(0, {640, 360});
    w.Run(1);  // pressed: the video goes on to frame 300
    EXPECT_EQ(w.callbacks, 0);
    w.Run(1);  // released: the tap stops it before the frame advances
    EXPECT_EQ(w.callbacks, 1);
    EXPECT_FLOAT_EQ(w.intro->currentPercent(), 0.25f);
    EXPECT_EQ(w.IntroActions(), (Strings{"Intro_Play", "Intro_Stop {percent=25}"}));
    EXPECT_FALSE(w.camera->enabled());
    // Taps after the end change nothing.
    w.world.Service<engine::InputState>().queue.Tap(0, {640, 360});
    // Two steps again, so the second tap is both pressed and released before the check.
    w.Run(2);
    EXPECT_EQ(w.callbacks, 1);
}

// The clip lasts 1200 / 30 = 40 seconds, so 41 steps pass its end. Nothing calls Stop here: the
// intro must notice the end itself, report it and restore the scene.
TEST(FullScreenVideoPlayer, ANaturalEndReportsAllWatched) {
    IntroWorld w;
    w.intro->Play([&] { ++w.callbacks; }, true);
    w.Run(41);
    EXPECT_EQ(w.callbacks, 1);
    EXPECT_EQ(w.IntroActions(), (Strings{"Intro_Play", "Intro_Stop {percent=100}"}));
    EXPECT_FALSE(w.camera->enabled());
    EXPECT_TRUE(w.hud->activeSelf());
}

TEST(FullScreenVideoPlayer, StopBeforeTheVideoIsPreparedReportsNothingWatched) {
    // Before preparing, the player's frame is -1 and its frame count 0.
    {
        IntroWorld w;
        w.intro->Play(nullptr, true);
        // Stops the engine's player behind the intro's back. The intro still reports its own Stop
        // afterwards, now with a frame count of 0, where dividing the frame by the count would
        // give no usable fraction.
        w.intro->player()->Stop();
        ASSERT_EQ(w.intro->player()->frameCount(), 0u);
        w.intro->Stop();
        EXPECT_EQ(w.intro->currentPercent(), 0.0f);
        EXPECT_EQ(w.IntroActions().back(), "Intro_Stop {percent=0}");
    }
    // A clip that failed to prepare, then the skip control.
    IntroWorld w;
    // Playing from an address replaces the clip as the source. The address leads to no video, so
    // the frame count stays 0.
    w.intro->player()->source = engine::VideoSource::Url;
    w.intro->player()->SetUrl("https://content.test/video/missing.mp4");
    w.intro->Play(nullptr, true);
    ASSERT_EQ(w.intro->player()->frameCount(), 0u);
    w.intro->Stop();
    EXPECT_EQ(w.intro->currentPercent(), 0.0f);
    EXPECT_EQ(w.IntroActions().back(), "Intro_Stop {percent=0}");
}

TEST(FullScreenVideoPlayer, APlaybackErrorIsReportedThenEndsWithNothingWatched) {
    IntroWorld w;
    w.intro->player()->source = engine::VideoSource::Url;
    w.intro->player()->SetUrl("https://content.test/video/missing.mp4");
    CapturingLogSink log;
    w.intro->Play([&] { ++w.callbacks; }, true);
    w.Run(1);
    const Strings actions = w.IntroActions();
    ASSERT_EQ(actions.size(), 3u);
    // rfind with position 0 tests for a prefix, so the wording of the player's error is left open.
    EXPECT_EQ(actions[1].rfind("Intro_Error {error=", 0), 0u) << actions[1];
    EXPECT_EQ(actions[2], "Intro_Stop {percent=0}");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Playback error! "));
    EXPECT_EQ(w.callbacks, 1);
    EXPECT_TRUE(w.hud->activeSelf());
}

TEST(FullScreenVideoPlayer, WithoutStatisticsNothingIsReported) {
    IntroWorld w;
    w.intro->TestPlay();
    w.Run(5);
    w.intro->Stop();
    EXPECT_TRUE(w.IntroActions().empty());
    EXPECT_TRUE(w.hud->activeSelf());
}

TEST(FullScreenVideoPlayer, ACameraWithoutAVideoPlayerIsLogged) {
    // Made before the world, because the error is logged while IntroWorld's constructor runs its
    // first step.
    CapturingLogSink log;
    IntroWorld w(false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't find VideoPlayer!"));
    w.intro->Play(nullptr, true);
    EXPECT_TRUE(w.hud->activeSelf()) << "nothing is hidden without a player";
    EXPECT_TRUE(w.IntroActions().empty());
}

// Play runs with three listed objects and Stop finds four. With the counts apart, states can't be
// matched to objects, so Stop logs an error and leaves the hud hidden.
TEST(FullScreenVideoPlayer, StatesThatDoNotMatchTheObjectsAreLogged) {
    IntroWorld w;
    w.intro->Play(nullptr, false);
    w.intro->objectsToHide.push_back(w.hud);
    CapturingLogSink log;
    w.intro->Stop();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "RestoreCameras: isNull = "));
    EXPECT_FALSE(w.hud->activeSelf()) << "nothing is restored";
}

}  // namespace
