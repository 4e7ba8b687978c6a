// The rage quick-time event's manager in a battle scene: the refused second
// start, the start prepared from a server event, the whole event on real time
// (slow-motion fade with its time scale, tapping, the delay, the pause and the
// fade out), the manual switches, the end of the event with its listener and
// its timer rule, the screen effects it drives and the interface sounds of
// the fades.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/ControllerWorld.h"
#include "battle/logic/QuickTimeEventManager.h"
#include "battle/logic/UIQuickTimeEvent.h"
#include "data/tables/RageDB.h"
#include "engine/ui/Text.h"
#include "core/Preferences.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "presentation/effects/QuickTimeEventScreenEffectsController.h"
#include "shell/ColorGradingEffects.h"
#include "support/TableFiles.h"
#include "ui/PlayAudioOnEvent.h"

namespace {

namespace engine = korv::engine;
using controller_test::ControllerWorld;
using controller_test::LevelWith;
using State = QuickTimeEventManager::State;
using engine::Time;

constexpr float kFrame = 0.05f;

// Keeps the reported percents in the order they come, so a test can check the values as well as
// how many reports were made.
class PercentListener : public QuickTimeEventManager::IListener {
public:
    void OnQuickTimeEventEnd(float finalPercent) override { percents.push_back(finalPercent); }
    std::vector<float> percents;
};

// A battle scene with a main camera carrying the rage look and the manager.
class QuickTimeEventScene : public ::testing::Test {
protected:
    // Builds the camera with its grade, its grey effect and the lookup textures before the manager
    // exists, then steps one frame so that the tests look at components that have already run
    // once.
    QuickTimeEventScene() {
        engine::GameObject* camera = w.world.CreateGameObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        grayscale = camera->AddComponent<engine::GrayscaleEffect>();
        grading = camera->AddComponent<ColorGradingEffect>();
        // The level's own grade. It stays in lutTexture while a fade works through
        // lutBlendTexture, and the restore test expects to find it there.
        grading->lutTexture = &levelLut;
        effects = camera->AddComponent<QuickTimeEventScreenEffectsController>();
        effects->grayscaleEffect = grayscale;
        effects->grayscaleLut = &greyLut;
        effects->qteLut = &rageLut;
        effects->whiteLut = &whiteLut;
        manager = w.world.CreateGameObject("QuickTimeEventManager")->AddComponent<QuickTimeEventManager>();
        manager->SetListener(&listener);
        // The interface sound state is static and outlives a test, so it is reset here against
        // leftovers and again in the destructor.
        KorvaneCommon::UI::PlayAudioOnEvent::ResetForTests();
        Frames(1);
    }
    ~QuickTimeEventScene() override {
        KorvaneCommon::UI::PlayAudioOnEvent::ResetForTests();
        // The time scale is global. A test that ends in the middle of an event leaves it at 0.03
        // or 0, and the next test would start slowed down or stopped without this line.
        Time::SetTimeScale(1);
    }
    void Frames(int n) {
        for (int k = 0; k < n; ++k) w.world.Step(kFrame);
    }
    // Steps until the manager's state is the one asked for (at most the frames given); the frames taken.
    int FramesUntil(State state, int most = 400) {
        // The step comes before the check, so the result is at least 1 even if the state was
        // already reached. The default of 400 frames is 20 s, well above the 5 s that the default
        // durations add up to.
        for (int k = 1; k <= most; ++k) {
            Frames(1);
            if (manager->state() == state) return k;
        }
        // A state that was not reached gives -1. It fails the ASSERT_GT(..., 0) guards, and in the
        // duration checks it becomes -0.05 s, which is outside their tolerance too.
        return -1;
    }

    // Must stay declared before the scoped preferences, which are constructed from it, and both
    // come before the world so that they are in place while it is built and torn down.
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scoped{preferences};
    ControllerWorld w{LevelWith({{1, 0}}), {"Unit_01"}};
    engine::Texture2D levelLut{1, 1}, greyLut{1, 1}, rageLut{1, 1}, whiteLut{1, 1};
    engine::GrayscaleEffect* grayscale = nullptr;
    ColorGradingEffect* grading = nullptr;
    QuickTimeEventScreenEffectsController* effects = nullptr;
    QuickTimeEventManager* manager = nullptr;
    PercentListener listener;
};

TEST_F(QuickTimeEventScene, StartsWithTheInitialValuesAndFindsTheScreenEffectsOnTheMainCamera) {
    EXPECT_EQ(QuickTimeEventManager::Instance(), manager);
    EXPECT_EQ(manager->screenEffectsController(), effects);
    // The tests below write their expected times and scales as plain numbers taken from these
    // defaults, such as the timer text "3.00" or the scale 0.03. Changing a default means changing
    // those numbers too.
    EXPECT_EQ(manager->slowMotionFadeInDuration, 0.5f);
    EXPECT_EQ(manager->slowMotionFadeOutDuration, 0.5f);
    EXPECT_EQ(manager->quickTimeEventDuration, 3);
    EXPECT_EQ(manager->afterQuickTimeEventDelay, 1);
    EXPECT_EQ(manager->slowMotionTimeScale, 0.03f);
    EXPECT_EQ(manager->state(), State::None);
    EXPECT_FALSE(manager->IsStarted());
    EXPECT_FALSE(manager->enabled()) << "no per-frame work while no event runs";
    EXPECT_EQ(manager->screen(), nullptr) << "without a HUD the event has no screen";
}

TEST_F(QuickTimeEventScene, ASecondStartIsRefusedAndChangesNothing) {
    ASSERT_TRUE(manager->StartQte(25, false));
    // Three frames are 0.15 s of the 0.5 s fade. The factor has left its start value while the
    // state is still the fade in, so a restart by the second call would show.
    Frames(3);
    const float factor = manager->factor();
    EXPECT_FALSE(manager->StartQte(50, false));
    EXPECT_FALSE(manager->StartQte(50, true));
    EXPECT_EQ(manager->state(), State::SlowMotionFadeIn);
    // No frame is stepped between the two readings, so they must be exactly equal.
    EXPECT_EQ(manager->factor(), factor);
    // The value from the first start stays: neither of the refused calls with 50 may overwrite it.
    EXPECT_EQ(manager->openedRageValue(), 25);
}

TEST_F(QuickTimeEventScene, AStartPreparedFromAServerEventLeavesTheStateNone) {
    ASSERT_TRUE(manager->StartQte(25, true));
    EXPECT_EQ(manager->state(), State::None);
    // The duration is already filled in although the state stays None. The prepared start does
    // this part of the work and leaves out the slow motion.
    EXPECT_EQ(manager->qteDuration(), 3);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(effects->IsFading()) << "no slow motion, no grey fade";
    // Enabled is looked at after one step, when a manager with no running event must be off again.
    Frames(1);
    EXPECT_FALSE(manager->enabled());
}

// One point of the fade. For 5 frames t is 0.25 s and a is 0.5, so the scale is 0.5 + 0.015 =
// 0.515, the same as 1 - 0.5 * 0.97.
struct FadeCase {
    int frames;          // of kFrame, real time, after the start
    float expectedScale;  // (1 - a) + 0.03 a with the straight initial curve, a = t / 0.5
};

class SlowMotionFade : public QuickTimeEventScene, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(SlowMotionFade, TheTimeScaleFollowsTheCurveOnRealTime) {
    ASSERT_TRUE(manager->StartQte(0, false));
    // If the fade advanced on scaled time it would slow itself down as the scale falls, and the
    // later cases would read too high.
    Frames(GetParam().frames);
    EXPECT_NEAR(Time::timeScale(), GetParam().expectedScale, 1e-4f);
}

// Ten frames are the end of the fade. Thirty frames are 1.5 s, which is 1 s into the tapping, and
// show that the scale then holds at 0.03.
INSTANTIATE_TEST_SUITE_P(FadeIn, SlowMotionFade,
                         ::testing::Values(FadeCase{1, 1 - 0.1f * 0.97f}, FadeCase{5, 1 - 0.5f * 0.97f},
                                           FadeCase{8, 1 - 0.8f * 0.97f}, FadeCase{10, 0.03f}, FadeCase{30, 0.03f}));

TEST_F(QuickTimeEventScene, AWholeEventTapsThenDelaysThenPausesUntilUnpausedThenFadesOut) {
    ASSERT_TRUE(manager->StartQte(0, false));
    // Checked before any frame is stepped: the start call itself turns the grey effect on.
    EXPECT_TRUE(grayscale->enabled()) << "the grey fade starts with the slow motion";
    // FramesUntil counts from where the previous call stopped, so the numbers here are the lengths
    // of the single states and not times since the start.
    const int fadeIn = FramesUntil(State::Qte);
    EXPECT_NEAR(fadeIn * kFrame, 0.5f, kFrame + 1e-4f);
    EXPECT_NEAR(FramesUntil(State::AfterQteDelay) * kFrame, 3, kFrame + 1e-4f);
    EXPECT_NEAR(Time::timeScale(), 0.03f, 1e-5f) << "game time keeps running slowly during the delay";
    EXPECT_NEAR(FramesUntil(State::Pause) * kFrame, 1, kFrame + 1e-4f);
    EXPECT_EQ(Time::timeScale(), 0);
    // Five seconds, longer than the tapping and the delay together, so a pause that ended by
    // either duration would be noticed.
    Frames(100);
    EXPECT_EQ(manager->state(), State::Pause) << "the pause lasts until unpaused";
    EXPECT_EQ(Time::timeScale(), 0);
    manager->Unpause();
    // Unpause leaves the state to the manager's next step, so a frame is needed before the fade
    // out can be seen.
    Frames(1);
    EXPECT_EQ(manager->state(), State::SlowMotionFadeOut);
    EXPECT_FALSE(grayscale->enabled()) << "grey turns into the rage grade";
    EXPECT_EQ(grading->lutBlendTexture, &rageLut);
    EXPECT_NEAR(FramesUntil(State::None) * kFrame, 0.5f, kFrame + 1e-4f);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(listener.percents.empty()) << "without a screen nobody reports a percent";
    // The manager is expected to be off one frame after the state has gone back to None.
    Frames(1);
    EXPECT_FALSE(manager->enabled());
}

TEST_F(QuickTimeEventScene, TheEventOpensItsScreenAfterTheFadeAndLetsItGoAfterThePause) {
    // The table is a singleton shared by the tests, so it is emptied before the row is added and
    // again at the end.
    KorvaneServer::GameData::RageDB::Instance().Clear();
    KorvaneServer::GameData::RageDB::Instance().AddItem(korv::testing::Row({{"id", 1}, {"value", 30}, {"min_rage", 0}}));
    // Made as the HUD makes it: a scene object, put away until the event opens it.
    engine::GameObject* made = w.world.CreateGameObject("QuickTimeEvent");
    auto* screen = made->AddComponent<UIQuickTimeEvent>();
    screen->attackTimer = w.world.CreateGameObject("Timer")->AddComponent<engine::Text>();
    made->SetActive(false);
    manager->qteScreenPrefab = screen;
    // An object that already lives in the scene is used as the screen directly, without a copy.
    // The test of the template below shows the opposite case.
    ASSERT_EQ(manager->screen(), screen);
    ASSERT_TRUE(manager->StartQte(30, false));
    ASSERT_GT(FramesUntil(State::Qte), 0);
    EXPECT_TRUE(made->activeSelf());
    EXPECT_EQ(screen->state(), UIQuickTimeEvent::State::QuickTimeEvent);
    EXPECT_EQ(screen->currentPercent(), 100) << "no rage button to open the value on";
    EXPECT_EQ(screen->attackTimer->text(), "3.00");
    ASSERT_GT(FramesUntil(State::AfterQteDelay), 0);
    EXPECT_EQ(screen->state(), UIQuickTimeEvent::State::Pause);
    // The reported number is the reached sector, 0 here, and not currentPercent, which read 100
    // when the screen opened.
    EXPECT_EQ(listener.percents, std::vector<float>{0}) << "the screen's reached sector, through the manager";
    ASSERT_GT(FramesUntil(State::Pause), 0);
    manager->Unpause();
    Frames(1);
    EXPECT_EQ(screen->state(), UIQuickTimeEvent::State::Disappear);
    KorvaneServer::GameData::RageDB::Instance().Clear();
}

TEST_F(QuickTimeEventScene, AScreenTemplateNotYetMadeIsNeverOpened) {
    engine::GameObject* prefab = w.world.CreateTemplate("QuickTimeEvent");
    auto* screen = prefab->AddComponent<UIQuickTimeEvent>();
    manager->qteScreenPrefab = screen;
    EXPECT_EQ(manager->screen(), nullptr);
    ASSERT_TRUE(manager->StartQte(0, false));
    // The event still runs its course to the tapping without a usable screen, and the template's
    // component stays untouched.
    ASSERT_GT(FramesUntil(State::Qte), 0);
    EXPECT_EQ(screen->state(), UIQuickTimeEvent::State::None);
}

struct SwitchCase {
    const char* name;
    bool bySwitch;
};

class ManualSwitches : public QuickTimeEventScene, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ManualSwitches, TestFadeInStartsAnEventThatWaitsInThePauseUntilReleased) {
    // The manager is off while no event runs and would not look at its switches, so it has to be
    // turned on by hand first.
    manager->SetEnabled(true);
    manager->testFadeIn = true;
    Frames(1);
    // The switch works once: the step that acts on it also clears it, so it does not start another
    // event later.
    EXPECT_FALSE(manager->testFadeIn);
    EXPECT_EQ(manager->state(), State::SlowMotionFadeIn);
    ASSERT_GT(FramesUntil(State::Pause), 0);
    // One second of waiting. An unpause left over from the start would have ended the pause within
    // these frames.
    Frames(20);
    EXPECT_EQ(manager->state(), State::Pause) << "the start cleared the unpause the switch set";
    if (GetParam().bySwitch)
        manager->testFadeOut = true;
    else
        manager->Unpause();
    Frames(1);
    EXPECT_FALSE(manager->testFadeOut);
    EXPECT_EQ(manager->state(), State::SlowMotionFadeOut);
}

// The case names become parts of the test names, so they may hold letters, digits and underscores
// but no spaces.
INSTANTIATE_TEST_SUITE_P(Release, ManualSwitches,
                         ::testing::Values(SwitchCase{"Unpause", false}, SwitchCase{"testFadeOut", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuickTimeEventScene, AnEndWhileNoEventRunsOnlyForwardsThePercent) {
    manager->OnQuickTimeEventEnd(115);
    EXPECT_EQ(listener.percents, std::vector<float>{115});
    EXPECT_EQ(manager->state(), State::None);
    // With no event running there is no duration to raise the timer to, so it stays at 0.
    EXPECT_EQ(manager->timer(), 0);
    // A null listener is allowed: the percent 120 is dropped and the count of reports stays at
    // one.
    manager->SetListener(nullptr);
    manager->OnQuickTimeEventEnd(120);
    EXPECT_EQ(listener.percents.size(), 1u);
}

TEST_F(QuickTimeEventScene, AnEndDuringTheTappingEndsItAtTheNextStep) {
    ASSERT_TRUE(manager->StartQte(0, false));
    ASSERT_GT(FramesUntil(State::Qte), 0);
    // Only 0.2 s of the 3 s have passed, so the change of state below comes from the reported end
    // and not from the time running out.
    Frames(4);
    manager->OnQuickTimeEventEnd(40);
    EXPECT_EQ(manager->timer(), 3) << "raised to the event's duration";
    EXPECT_EQ(listener.percents, std::vector<float>{40});
    // The call raises the timer and leaves the state alone. The next step finds the duration
    // reached and moves on to the delay.
    Frames(1);
    EXPECT_EQ(manager->state(), State::AfterQteDelay);
}

TEST_F(QuickTimeEventScene, AnEndRaisesTheTimerOnlyWhenItIsBelowTheEventsDuration) {
    // The default delay of 1 s would be over before the timer could pass the event's 3 s, so it is
    // lengthened to 5 s.
    manager->afterQuickTimeEventDelay = 5;
    ASSERT_TRUE(manager->StartQte(0, false));
    ASSERT_GT(FramesUntil(State::AfterQteDelay), 0);
    Frames(80);  // 4 s into the delay: past the event's 3 s
    const float timer = manager->timer();
    ASSERT_GT(timer, 3);
    manager->OnQuickTimeEventEnd(10);
    // Setting the timer to 3 here would take it back from about 4 s and make the delay last about
    // a second longer.
    EXPECT_EQ(manager->timer(), timer) << "never lowered to the event's duration";
    EXPECT_EQ(manager->state(), State::AfterQteDelay);
}

struct RestoreCase {
    bool xray;
    bool fromWhite;
};

class RestoreScreenEffects : public QuickTimeEventScene, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreScreenEffects, FadesTheGradeBackWithoutAnEventRunning) {
    manager->RestoreScreenEffects(GetParam().xray);
    EXPECT_EQ(grading->lutTexture, &levelLut);
    // Without x-ray the blend starts from the level's own grade, so both textures are the same and
    // the fade changes nothing on the picture. With x-ray it starts from white.
    EXPECT_EQ(grading->lutBlendTexture, GetParam().fromWhite ? &whiteLut : &levelLut);
    // At 1 the blend texture is fully shown and at 0 the level's grade. The 5 frames below are
    // 0.25 s, by which time the blend must have run out.
    EXPECT_EQ(grading->blendAmount, 1);
    Frames(5);
    EXPECT_EQ(grading->blendAmount, 0);
    EXPECT_EQ(manager->state(), State::None);
}

INSTANTIATE_TEST_SUITE_P(PlainAndXRay, RestoreScreenEffects,
                         ::testing::Values(RestoreCase{false, false}, RestoreCase{true, true}));

TEST_F(QuickTimeEventScene, TheFadesPlayTheirClipsAsInterfaceSoundsUnlessTheSoundIsMuted) {
    const auto fadeIn = engine::AudioClip::Create("qte_in", 0.5f);
    const auto fadeOut = engine::AudioClip::Create("qte_out", 0.5f);
    // The test owns the clips and hands over raw pointers, so both must live as long as the frames
    // that may play them.
    manager->fadeInSound = fadeIn.get();
    manager->fadeOutSound = fadeOut.get();
    auto& mixer = engine::AudioMixer::Of(w.world);
    // The same manager runs two whole events in a row, which also shows that it can be started
    // again once it is back at None.
    for (bool muted : {false, true}) {
        SCOPED_TRACE(muted ? "muted" : "sound on");
        preferences.SetInt("mute_sound", muted ? 1 : 0);
        // Empties the list of played sounds, so that the comparison below sees this round's sounds
        // alone.
        mixer.Take();
        ASSERT_TRUE(manager->StartQte(0, false));
        ASSERT_GT(FramesUntil(State::Pause), 0);
        manager->Unpause();
        ASSERT_GT(FramesUntil(State::None), 0);
        const std::vector<std::string> played = mixer.Take();
        const std::vector<std::string> expected =
            muted ? std::vector<std::string>{} : std::vector<std::string>{"PlayOneShot:qte_in", "PlayOneShot:qte_out"};
        // Compares the whole list, so an extra sound or a wrong order fails as well as a missing
        // one.
        EXPECT_EQ(played, expected);
    }
}

}  // namespace
