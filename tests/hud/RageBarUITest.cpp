// The rage bar on a small bar built here (slider, fill, head icon, percent
// and gain labels, fire mark, top highlight, an easing of 0.5 s): easing to
// full rage and back, the percent label, the auto-hide on real time, the
// tutorial's hidden bar, the gain label and the clip events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/RageBarUI.h"
#include "shell/SmoothValue.h"
#include "tests/hud/HudWidgetsFixture.h"

namespace rage_bar_test {

namespace engine = korv::engine;
using KorvaneCommon::UI::RageBarUI;

const engine::Color kFull{1, 0, 0, 1};
const engine::Color kStart{0, 1, 0, 1};

struct BarWorld : hud_test::HudWorld {
    explicit BarWorld(bool withEasing = true, float autoHideDelay = 2) {
        engine::GameObject* root = Child("RageBar");
        root->SetActive(false);  // made with its parts set, as from a template
        if (withEasing) root->AddComponent<SmoothValue>()->duration = 0.5f;
        engine::GameObject* slider = Child("Slider", root);
        engine::GameObject* fill = Child("Fill", slider);
        sliderBar = slider->AddComponent<engine::Slider>();
        sliderBar->minValue = 0;
        sliderBar->maxValue = 100;
        sliderBar->fillRect = fill->GetComponent<engine::RectTransform>();
        fillImage = fill->AddComponent<engine::Image>();
        fillImage->color = kStart;
        head = Child("Head", root)->AddComponent<engine::Image>();
        percent = Child("Percent", root)->AddComponent<engine::Text>();
        plus = Child("RagePlus", root)->AddComponent<engine::Text>();
        plus->gameObject()->SetActive(false);
        fire = Child("Fire", root);
        highlight = Child("TopHighlight", root);
        bar = root->AddComponent<RageBarUI>();
        bar->_rageSlider = sliderBar;
        bar->_fill = fillImage;
        bar->_rageHeadIcon = head;
        bar->_rageHeadSprite = "UI/Rage/head";
        bar->_fullRageHeadSprite = "UI/Rage/head_full";
        bar->_ragePercent = percent;
        bar->_ragePlus = plus;
        bar->_rageFire = fire;
        bar->_topFillingHighlight = highlight;
        bar->_fullFillColor = kFull;
        bar->_autoHideDelay = autoHideDelay;
        root->SetActive(true);
        bar->SetOnMaxPercentReachCallback([this] { ++fullRageCalls; });
    }
    float Value() const { return sliderBar->value(); }
    bool Visible() const { return bar->IsVisible(); }

    engine::Slider* sliderBar = nullptr;
    engine::Image* fillImage = nullptr;
    engine::Image* head = nullptr;
    engine::Text* percent = nullptr;
    engine::Text* plus = nullptr;
    engine::GameObject* fire = nullptr;
    engine::GameObject* highlight = nullptr;
    RageBarUI* bar = nullptr;
    int fullRageCalls = 0;
};

TEST(RageBarUI, IsHiddenAtZeroAfterItsCreation) {
    BarWorld w;
    EXPECT_FALSE(w.Visible());
    EXPECT_FALSE(w.bar->IsAutoHideArmed());
    EXPECT_FLOAT_EQ(w.Value(), 0);
    EXPECT_EQ(w.bar->oldRage, 0);
    ASSERT_NE(w.bar->GetSmoothValue(), nullptr);
    EXPECT_FLOAT_EQ(w.bar->DefaultDuration(), 0.5f);
}

// 80 → 100 eases; at 100 the full colour, the full-rage head, the fire and
// the callback; back to 40 the head and the fire go back, the colour stays.
TEST(RageBarUI, EasesFrom80ToFullRageAndBackTo40) {
    BarWorld w;
    w.bar->SetRageProgress(80, true);
    w.bar->Show(false);
    w.Frames(1);
    EXPECT_FLOAT_EQ(w.Value(), 80);
    EXPECT_EQ(w.head->sprite, "UI/Rage/head");
    EXPECT_TRUE(w.highlight->activeSelf());
    EXPECT_FALSE(w.fire->activeSelf());
    EXPECT_EQ(w.percent->text(), "80");

    w.bar->SetRageProgress(100, false);
    w.Frames(6);  // 0.1 s of a 0.5 s easing
    EXPECT_GT(w.Value(), 80);
    EXPECT_LT(w.Value(), 100);
    EXPECT_EQ(w.fullRageCalls, 0);
    EXPECT_TRUE(w.fillImage->color == kStart);
    w.Frames(30);
    EXPECT_FLOAT_EQ(w.Value(), 100);
    EXPECT_TRUE(w.fillImage->color == kFull);
    EXPECT_EQ(w.head->sprite, "UI/Rage/head_full");
    EXPECT_TRUE(w.fire->activeSelf());
    EXPECT_FALSE(w.highlight->activeSelf()) << "no highlight on a full bar";
    EXPECT_EQ(w.percent->text(), "100");
    EXPECT_GE(w.fullRageCalls, 1);

    const int calls = w.fullRageCalls;
    w.bar->SetRageProgress(100, true);
    EXPECT_EQ(w.fullRageCalls, calls + 1) << "the callback runs on every full value and stays set";

    w.bar->SetRageProgress(40, false);
    w.Frames(40);
    EXPECT_FLOAT_EQ(w.Value(), 40);
    EXPECT_EQ(w.head->sprite, "UI/Rage/head");
    EXPECT_FALSE(w.fire->activeSelf());
    EXPECT_TRUE(w.highlight->activeSelf());
    EXPECT_TRUE(w.fillImage->color == kFull) << "the fill keeps its full colour below 100";
    EXPECT_EQ(w.percent->text(), "40");
    const int after = w.fullRageCalls;
    w.Frames(10);
    EXPECT_EQ(w.fullRageCalls, after);
}

struct PercentCase {
    float value;
    bool textHidden;
    bool labelEnabled;
    const char* shown;
};

class RageBarPercent : public ::testing::TestWithParam<PercentCase> {};

// The label shows the whole part of the value; a hidden text or a disabled label is never written.
TEST_P(RageBarPercent, WritesTheWholePartOfTheValue) {
    const PercentCase& c = GetParam();
    BarWorld w;
    w.percent->SetText("-");
    w.bar->_percentsTextIsHidden = c.textHidden;
    w.percent->SetEnabled(c.labelEnabled);
    w.bar->SetRageProgress(c.value, true);
    EXPECT_EQ(w.percent->text(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Values, RageBarPercent,
                         ::testing::Values(PercentCase{99.7f, false, true, "99"}, PercentCase{0.4f, false, true, "0"},
                                           PercentCase{100, false, true, "100"}, PercentCase{55.5f, true, true, "-"},
                                           PercentCase{55.5f, false, false, "-"}));

struct AutoHideCase {
    const char* name;
    bool withEasing;
    bool autoHide;
    float timeScale;
    // Rage eased to after the show (0: none).
    float easeTo;
    // Seconds after the show at which the bar is checked, and whether it still shows.
    std::vector<std::pair<float, bool>> checks;
};

class RageBarAutoHide : public ::testing::TestWithParam<AutoHideCase> {};

// Frames of 0.1 s of real time: the bar shown at 0 s hides after its 2 s delay,
// later while the easing runs, never without the auto-hide.
TEST_P(RageBarAutoHide, HidesAfterItsDelayOnRealTime) {
    const AutoHideCase& c = GetParam();
    BarWorld w(c.withEasing);
    if (c.easeTo > 0) w.bar->GetSmoothValue()->duration = 3;
    w.shell.world.time().timeScale = c.timeScale;
    w.bar->Show(c.autoHide);
    if (c.easeTo > 0) w.bar->SetRageProgress(c.easeTo, false);
    EXPECT_EQ(w.bar->IsAutoHideArmed(), c.autoHide);
    float at = 0;
    for (const auto& [seconds, shows] : c.checks) {
        while (at + 1e-4f < seconds) {
            w.Frames(1, 0.1f);
            at += 0.1f;
        }
        EXPECT_EQ(w.Visible(), shows) << c.name << " at " << seconds << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RageBarAutoHide,
    ::testing::Values(AutoHideCase{"after the delay", true, true, 1, 0, {{1.9f, true}, {2.1f, false}}},
                      AutoHideCase{"at half speed", true, true, 0.5f, 0, {{1.9f, true}, {2.1f, false}}},
                      AutoHideCase{"without easing", false, true, 1, 0, {{1.9f, true}, {2.1f, false}}},
                      AutoHideCase{"while easing", true, true, 1, 60, {{2.1f, true}, {2.9f, true}, {3.2f, false}}},
                      AutoHideCase{"not armed", true, false, 1, 0, {{5.0f, true}}}),
    [](const ::testing::TestParamInfo<AutoHideCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

// A new show restarts the delay; a show without auto-hide disarms it.
TEST(RageBarUI, ANewShowRestartsOrDisarmsTheAutoHide) {
    BarWorld w;
    w.bar->Show(true);
    w.Frames(15, 0.1f);
    w.bar->Show(true);
    w.Frames(15, 0.1f);
    EXPECT_TRUE(w.Visible()) << "1.5 s after the second show";
    w.bar->Show(false);
    w.Frames(30, 0.1f);
    EXPECT_TRUE(w.Visible());
}

TEST(RageBarUI, HideIgnoresWithAnimAndDisarms) {
    for (bool withAnim : {false, true}) {
        BarWorld w;
        w.bar->Show(true);
        w.bar->Hide(withAnim);
        EXPECT_FALSE(w.Visible()) << withAnim;
        EXPECT_FALSE(w.bar->IsAutoHideArmed()) << withAnim;
    }
}

// The tutorial's hidden bar never shows, but it still moves.
TEST(RageBarUI, MustBeHiddenKeepsItHiddenButItMoves) {
    BarWorld w;
    w.bar->SetMustBeHidden(true);
    w.bar->Show(false);
    EXPECT_FALSE(w.Visible());
    w.bar->SetRageProgress(50, false);
    EXPECT_FLOAT_EQ(w.bar->GetSmoothValue()->GetTargetValue(), 50);
    w.bar->SetRageProgress(30, true);
    EXPECT_FLOAT_EQ(w.Value(), 30);
    EXPECT_EQ(w.percent->text(), "30");
    w.bar->SetMustBeHidden(false);
    w.bar->Show(false);
    EXPECT_TRUE(w.Visible());
}

// Without a smooth value the slider is set at once.
TEST(RageBarUI, WithoutEasingJumps) {
    BarWorld w(false);
    w.bar->SetCustomFillDuration(4);  // nothing to change
    w.bar->SetRageProgress(70, false);
    EXPECT_FLOAT_EQ(w.Value(), 70);
    w.bar->SetRageProgress(20, false);
    EXPECT_FLOAT_EQ(w.Value(), 20);
}

TEST(RageBarUI, FillDurationIsSetAndRestored) {
    BarWorld w;
    w.bar->SetCustomFillDuration(4);
    EXPECT_FLOAT_EQ(w.bar->GetSmoothValue()->duration, 4);
    w.bar->RestoreFillDuration();
    EXPECT_FLOAT_EQ(w.bar->GetSmoothValue()->duration, 0.5f);
}

// "+N" for a gain in whole rage since the last call; a loss or no gain leaves the label.
TEST(RageBarUI, GainLabelShowsTheWholeGain) {
    BarWorld w;
    struct Step {
        float rage;
        bool shows;
        const char* text;
        int oldRage;
    };
    const std::vector<Step> steps{{30.9f, true, "+30", 30}, {20, false, "+30", 20}, {20.9f, false, "+30", 20},
                                  {45.5f, true, "+25", 45}};
    for (const Step& s : steps) {
        w.plus->gameObject()->SetActive(false);
        w.bar->ShowRagePlusEffect(s.rage);
        EXPECT_EQ(w.plus->gameObject()->activeSelf(), s.shows) << s.rage;
        EXPECT_EQ(w.plus->text(), s.text) << s.rage;
        EXPECT_EQ(w.bar->oldRage, s.oldRage) << s.rage;
    }
}

// The clip events hide the bar and the gain label.
TEST(RageBarUI, ClipEventsHideTheBarAndTheGainLabel) {
    BarWorld w;
    auto* clips = w.bar->gameObject()->AddComponent<engine::Animation>();
    clips->playAutomatically = false;
    clips->AddClip(engine::AnimationClip("RagePlus", 0.5f, engine::WrapMode::Once,
                                         {engine::AnimationEvent{0.4f, "OnRagePlusHide", {}}}));
    clips->AddClip(engine::AnimationClip("Hide", 0.5f, engine::WrapMode::Once,
                                         {engine::AnimationEvent{0.4f, "OnHideFinish", {}}}));
    w.bar->Show(false);
    w.bar->ShowRagePlusEffect(10);
    ASSERT_TRUE(w.plus->gameObject()->activeSelf());
    clips->Play("RagePlus");
    w.Frames(30);
    EXPECT_FALSE(w.plus->gameObject()->activeSelf());
    EXPECT_TRUE(w.Visible());
    clips->Play("Hide");
    w.Frames(30);
    EXPECT_FALSE(w.Visible());
}

}  // namespace rage_bar_test
