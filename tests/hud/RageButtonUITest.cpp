// A button of the rage attack-strength screen: fresh after Reset, opened with a
// value or the attack icon, hidden, and its tap with the click effect.

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "hud/HudTypes.h"
#include "hud/RageButtonUI.h"
#include "presentation/effects/EffectsTypes.h"
#include "presentation/effects/AnimationPlayer.h"

namespace {

namespace engine = korv::engine;
using engine::GameObject;

// Counts the taps the button reports. With openOnClick set it also calls back into the sender, so
// the button becomes inactive while its own tap handler is still running.
class RecordingListener : public RageButtonUI::IListener {
public:
    void OnRageButtonClick(RageButtonUI* sender) override {
        ++clicks;
        if (openOnClick) sender->SetValue(25, false);
    }
    int clicks = 0;
    bool openOnClick = false;
};

struct ButtonWorld {
    ButtonWorld() {
        RegisterEffectsTypes();
        HudTypes::Register();
        GameObject* o = world.CreateGameObject("RageButton");
        // Stays inactive until the references below are set, so nothing that runs on activation
        // can meet an empty field.
        o->SetActive(false);
        group = o->AddComponent<engine::CanvasGroup>();
        button = o->AddComponent<RageButtonUI>();
        button->back = Child(o, "Back");
        button->attackIcon = Child(o, "AttackIcon");
        button->valueLabel = Child(o, "Value")->AddComponent<engine::Text>();
        // The click clip of 0.3 s, played by the effect's animation player.
        GameObject* effect = world.CreateTemplate("ClickEffect");
        auto* clips = effect->AddComponent<engine::Animation>();
        // With automatic play off, a clip found playing in the tap test must have been started by
        // the tap.
        clips->playAutomatically = false;
        clips->AddClip({"Click", 0.3f, engine::WrapMode::Once});
        effect->AddComponent<AnimationPlayer>();
        button->onClickEffectPrefab = effect;
        o->SetActive(true);
        button->SetListener(&listener);
    }
    GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* child = world.CreateGameObject(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
    bool Shown(const engine::Ref<GameObject>& o) const { return o->activeSelf(); }
    bool LabelShown() const { return button->valueLabel->gameObject()->activeSelf(); }

    engine::World world;
    RecordingListener listener;
    engine::CanvasGroup* group = nullptr;
    RageButtonUI* button = nullptr;
};

TEST(RageButtonUITest, AResetButtonIsFaceDownEnabledAndOpaqueWithItsEffectMadeOnce) {
    ButtonWorld w;
    // Starts from 0 so that the 1 expected below must have been written by Reset.
    w.group->alpha = 0;
    w.button->Reset();
    EXPECT_TRUE(w.button->IsActive());
    EXPECT_TRUE(w.Shown(w.button->back));
    EXPECT_FALSE(w.Shown(w.button->attackIcon));
    EXPECT_FALSE(w.LabelShown());
    EXPECT_EQ(w.group->alpha, 1.0f);
    engine::GameObject* effect = w.button->onClickEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(effect->transform()->parent(), w.button->transform());
    // An equal pointer after the second Reset shows that the first instance is kept.
    w.button->Reset();
    EXPECT_EQ(w.button->onClickEffect(), effect) << "made once";
}

// One way to open the button and the label expected from it. Two rows share the value 0: without
// the attack icon the label reads "0%", with it the label is hidden and empty, so the flag and not
// the value decides.
struct Opening {
    const char* name;
    int value;
    bool showAttackIcon;
    bool labelShown;
    const char* label;
};

class RageButtonOpening : public ::testing::TestWithParam<Opening> {};

TEST_P(RageButtonOpening, ShowsTheValueOrTheAttackIconAndTakesNoMoreTaps) {
    ButtonWorld w;
    w.button->Reset();
    w.button->SetValue(GetParam().value, GetParam().showAttackIcon);
    EXPECT_FALSE(w.button->IsActive());
    EXPECT_FALSE(w.Shown(w.button->back));
    EXPECT_EQ(w.Shown(w.button->attackIcon), GetParam().showAttackIcon);
    EXPECT_EQ(w.LabelShown(), GetParam().labelShown);
    EXPECT_EQ(w.button->valueLabel->text(), GetParam().label);
    // Calls the handler directly, so the count stays 0 only if the handler itself refuses an
    // inactive button.
    w.button->OnRageButtonClick();
    EXPECT_EQ(w.listener.clicks, 0);
}

// Each row's name becomes the end of its test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Values, RageButtonOpening,
                         ::testing::Values(Opening{"Percent", 25, false, true, "25%"},
                                           Opening{"ZeroAsPercent", 0, false, true, "0%"},
                                           Opening{"AttackIcon", 0, true, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RageButtonUITest, HideMakesItTransparentAndDeaf) {
    ButtonWorld w;
    w.button->Reset();
    w.button->Hide();
    EXPECT_FALSE(w.button->IsActive());
    EXPECT_EQ(w.group->alpha, 0.0f);
    w.button->OnRageButtonClick();
    EXPECT_EQ(w.listener.clicks, 0);
}

TEST(RageButtonUITest, ATapReportsOnceAndPlaysTheClickOnlyWhileTheButtonStaysEnabled) {
    ButtonWorld w;
    w.button->Reset();
    // The owner opens the button in its answer: no click effect then.
    w.listener.openOnClick = true;
    // The listener runs inside this call and sets 25, which makes the button inactive. The effect
    // is decided after that answer, so it stays hidden although the tap was counted.
    w.button->OnRageButtonClick();
    EXPECT_EQ(w.listener.clicks, 1);
    EXPECT_FALSE(w.button->onClickEffect()->activeSelf());

    // An owner that leaves it enabled: the effect shows and its first clip plays on real time.
    w.button->Reset();
    // The Reset above is needed because the first tap left the button inactive, and this second
    // tap would be ignored. The count runs on from 1 to 2.
    w.listener.openOnClick = false;
    w.button->OnRageButtonClick();
    EXPECT_EQ(w.listener.clicks, 2);
    engine::GameObject* effect = w.button->onClickEffect();
    EXPECT_TRUE(effect->activeSelf());
    // No world step lies between the tap and these checks, so the clip has to start within the tap
    // itself.
    EXPECT_TRUE(effect->GetComponent<AnimationPlayer>()->isPlaying);
    EXPECT_TRUE(effect->GetComponent<engine::Animation>()->IsPlaying("Click"));
}

}  // namespace
