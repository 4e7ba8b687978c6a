// The older button, its placeholder, the window frame and the flicker.

#include <gtest/gtest.h>

#include <cmath>

#include "core/Log.h"
#include "engine/maths/Random.h"
#include "engine/oldui/OldTweens.h"
#include "legacy/widgets/ButtonReference.h"
#include "legacy/widgets/Frame.h"
#include "legacy/widgets/LegacyWidgetsFixture.h"
#include "legacy/widgets/RandomAnimation.h"

namespace {

using namespace legacy_test;

// Checks the older button, the placeholder that creates one from a prefab, the window frame that
// owns such placeholders, and a flicker that shakes and fades a widget. Activation is the
// important moment: a placeholder makes its button when its object becomes active, so whatever is
// to reach the button must be set before that, and the frame's listener tests depend on the same
// rule. Messages such as OnPress are sent by name, as the input code would. The flicker tests seed
// the global random generator, so that the drawn offset is known in advance.
class OlderButtonTest : public ::testing::Test {
protected:
    LegacyWorld w;
    OldButtonParts parts = MakeOldButton(w.world, nullptr, "Button");
    GameButtonUI* button = parts.button;
};

// The highlight flag and what is shown are separate. Disabling shows the normal look with the
// overlay but keeps the flag, so enabling can bring the highlight back without another
// SetHighlight call. The click message component is switched along with the button unless
// leaveMessageEnabled is set.
TEST_F(OlderButtonTest, AHighlightOutlivesADisablingAndTheMessageFollowsTheState) {
    button->SetHighlight(true);
    button->SetEnabled(false);
    EXPECT_TRUE(button->IsHighlight()) << "remembered while disabled";
    EXPECT_FALSE(button->highlight->activeSelf());
    EXPECT_TRUE(button->normal->activeSelf());
    EXPECT_TRUE(button->disableOverlay->activeSelf());
    EXPECT_FALSE(button->buttonMessage->enabled());
    button->SetEnabled(true);
    EXPECT_TRUE(button->IsHighlight());
    EXPECT_TRUE(button->highlight->activeSelf()) << "shown again";
    EXPECT_FALSE(button->normal->activeSelf());
    EXPECT_FALSE(button->disableOverlay->activeSelf());
    EXPECT_TRUE(button->buttonMessage->enabled());
    button->leaveMessageEnabled = true;
    button->SetEnabled(false);
    EXPECT_TRUE(button->buttonMessage->enabled()) << "left working";
}

// Disabling swaps in the disabled clip and saves the old clip together with switchSounds. The
// second call must not save again: it would store "denied" as the clip to restore, and enabling
// would never bring "click" back.
TEST_F(OlderButtonTest, TheClickClipIsRememberedOnceOverTwoDisablings) {
    auto enabledClip = engine::AudioClip::Create("click", 0.1f);
    auto disabledClip = engine::AudioClip::Create("denied", 0.1f);
    button->playSound->audioClip = enabledClip.get();
    button->playSound->switchSounds = true;
    button->soundWhenDisabled = disabledClip.get();
    button->SetEnabled(false);
    button->SetEnabled(false);
    EXPECT_EQ(button->playSound->audioClip.get(), disabledClip.get());
    EXPECT_FALSE(button->playSound->switchSounds);
    button->SetEnabled(true);
    EXPECT_EQ(button->playSound->audioClip.get(), enabledClip.get());
    EXPECT_TRUE(button->playSound->switchSounds);
}

// Sprites and the click area take the full size, while a shrinking label takes textBoundsPart of
// it: 0.8 x 200 = 160 wide and 0.8 x 55 = 44 high. Setting one dimension leaves the other alone,
// so the click area is still 40 high after SetWidth.
TEST_F(OlderButtonTest, WidthAndHeightGoToSpritesShrinkingLabelsInTheirShareAndTheClickArea) {
    button->textBoundsPart = 0.8f;
    button->SetWidth(200);
    EXPECT_EQ(parts.caption->width, 160);
    EXPECT_EQ(parts.fixedLabel->width, 30) << "a label that keeps its size";
    EXPECT_EQ(parts.sprite->width, 200);
    EXPECT_EQ(button->colliderToResize->size, (engine::Vector3{200, 40, 0}));
    button->SetHeight(55);
    EXPECT_EQ(parts.caption->height, 44);
    EXPECT_EQ(parts.sprite->height, 55);
    EXPECT_EQ(button->colliderToResize->size, (engine::Vector3{200, 55, 0}));
}

TEST_F(OlderButtonTest, CaptionsLocaliseAndAPressShowsTheHighlightOfAPressSwitch) {
    // With true the text is a localisation key, and "caption" is the key for "Play"; with false
    // the same string is shown as it stands.
    button->SetText("caption", true);
    EXPECT_EQ(parts.caption->text, "Play");
    EXPECT_EQ(parts.fixedLabel->text, "Play");
    button->SetText("caption", false);
    EXPECT_EQ(button->Text(), "caption");
    button->SetText("", true);
    EXPECT_EQ(button->Text(), "") << "an empty key shows nothing";
    // With this flag the highlight follows the finger: on while pressed, off on release.
    button->isPressSwithButton = true;
    button->gameObject()->SendMessage("OnPress", true);
    EXPECT_TRUE(button->highlight->activeSelf());
    button->gameObject()->SendMessage("OnPress", false);
    EXPECT_FALSE(button->highlight->activeSelf());
}

// ---- the placeholder ----

class ButtonReferenceTest : public ::testing::Test {
protected:
    ButtonReferenceTest() {
        prefab = MakeOldButton(w.world, nullptr, "Prefab").button;
        // The prefab is only a template here, so it is kept inactive and out of the way of the
        // tests.
        prefab->gameObject()->SetActive(false);
        // Dialog gets a parent of its own so that the path test can see where the logged path
        // begins.
        dialog = Child(w.world, Child(w.world, nullptr, "Root"), "Dialog");
    }
    // A placeholder named Ok under Dialog, made active once set up.
    ButtonReference* Make(const std::function<void(ButtonReference&)>& setUp) {
        engine::GameObject* o = Child(w.world, dialog, "Ok");
        o->SetActive(false);
        auto* reference = o->AddComponent<ButtonReference>();
        reference->buttonPrefab = prefab;
        setUp(*reference);
        o->SetActive(true);
        return reference;
    }
    LegacyWorld w;
    GameButtonUI* prefab = nullptr;
    engine::GameObject* dialog = nullptr;
};

// Activation alone clears the two children, creates the button and copies the settings over. The
// child count is read with no frame in between, so the old children have to be gone from the
// hierarchy at once, not at the end of a frame.
TEST_F(ButtonReferenceTest, TheButtonReplacesThePlaceholdersChildrenAndIsSetUp) {
    engine::GameObject* target = Child(w.world, nullptr, "Listener");
    ButtonReference* reference = Make([&](ButtonReference& r) {
        Child(w.world, r.gameObject(), "Stand-in");
        Child(w.world, r.gameObject(), "Label");
        r.text = "caption";
        r.width = 150;
        r.depthOffset = 5;
        r.colliderOffset = -3;
        r.isHighlight = true;
        // Highlighted and disabled together: the button must come out disabled and still remember
        // its highlight.
        r.isDisabled = true;
        r.target = target;
        r.targetFunction = "OnOk";
    });
    ASSERT_EQ(reference->transform()->childCount(), 1) << "the placeholder's children are gone";
    GameButtonUI* button = reference->instance();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->transform()->parent(), reference->transform());
    EXPECT_EQ(button->gameObject()->name(), "Ok");
    EXPECT_EQ(button->Text(), "Play");
    EXPECT_EQ(button->image->width, 150);
    EXPECT_EQ(button->image->depth, 5);
    EXPECT_EQ(button->colliderToResize->center.z, -3);
    EXPECT_EQ(button->buttonMessage->target.get(), target);
    EXPECT_EQ(button->buttonMessage->functionName, "OnOk");
    EXPECT_TRUE(button->IsHighlight());
    EXPECT_FALSE(button->IsEnabled());
    // Activation has already made the button, so a further Init must leave the same instance in
    // place.
    reference->Init();
    EXPECT_EQ(reference->instance(), button) << "made once";
}

// A missing target is reported but does not prevent the button, whereas a missing prefab does. The
// path is made of the parent's name and the object's own, each followed by a dot, and leaves out
// Root above them.
TEST_F(ButtonReferenceTest, AButtonWithoutTargetIsMadeWithTheErrorNamingThePlaceholdersPath) {
    // The sink has to exist before Make, because the error is logged during activation.
    CapturingLogSink log;
    ButtonReference* reference = Make([](ButtonReference&) {});
    EXPECT_EQ(reference->PathForLog(), "Dialog.Ok.");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Button reference without target: Dialog.Ok.")) << log.Messages(LogLevel::Error).size();
    EXPECT_NE(reference->instance(), nullptr);
    ButtonReference* none = Make([](ButtonReference& r) { r.buttonPrefab = {}; });
    EXPECT_EQ(none->instance(), nullptr) << "no template, no button";
}

// ---- the frame ----

class OlderFrameTest : public ::testing::Test {
protected:
    // Two corners make 0 and 1 the valid indexes; the corner test relies on that count.
    OlderFrameTest() {
        frame = Child(w.world, nullptr, "ShopFrame")->AddComponent<Frame>();
        for (const char* name : {"TopLeft", "TopRight"}) frame->corners.push_back(Child(w.world, frame->gameObject(), name)->transform());
        frame->topCeneter = Child(w.world, frame->gameObject(), "TopCentre")->transform();
    }
    LegacyWorld w;
    Frame* frame = nullptr;
};

// The indexes -1, 2 and 3 lie just below, just past and further past the two corners, and must
// leave the badge without a parent. A valid index reparents it and clears its local position, so
// the earlier {5, 6, 7} does not shift it from the corner.
TEST_F(OlderFrameTest, OnlyACornerOfTheArrayTakesAnObject) {
    engine::GameObject* badge = Child(w.world, nullptr, "Badge");
    badge->transform()->SetLocalPosition({5, 6, 7});
    for (int index : {-1, 2, 3}) {
        frame->AttachToCorner(index, badge);
        EXPECT_EQ(badge->transform()->parent(), nullptr) << index;
    }
    frame->AttachToCorner(1, badge);
    EXPECT_EQ(badge->transform()->parent(), frame->corners[1].get());
    EXPECT_EQ(badge->transform()->localPosition(), engine::Vector3::zero());
    frame->AttachToCenter(badge);
    EXPECT_EQ(badge->transform()->parent(), frame->topCeneter.get());
}

TEST_F(OlderFrameTest, AListenerSetBeforeTheButtonIsMadeReachesItOneSetAfterDoesNot) {
    GameButtonUI* prefab = MakeOldButton(w.world, nullptr, "Prefab").button;
    // The placeholders stay inactive, so no button exists until either a listener call or the test
    // activates them.
    const auto reference = [&](const char* name) {
        engine::GameObject* o = Child(w.world, frame->gameObject(), name);
        o->SetActive(false);
        auto* r = o->AddComponent<ButtonReference>();
        r->buttonPrefab = prefab;
        return r;
    };
    frame->leftButton = reference("Left");
    frame->rightButton = reference("Right");
    engine::GameObject* screen = Child(w.world, nullptr, "Screen");
    // Stores the target and function first and then activates the placeholder, so the button is
    // created with them.
    frame->SetLeftButtonListener(screen, "OnBack");
    EXPECT_TRUE(frame->leftButton->gameObject()->activeSelf());
    EXPECT_EQ(frame->leftButton->instance()->buttonMessage->functionName, "OnBack");
    // Activated ahead of its listener, so this button is made with an empty function name. The
    // later call changes the placeholder's field but not the button already made.
    frame->rightButton->gameObject()->SetActive(true);
    frame->SetRightButtonListener(screen, "OnNext");
    EXPECT_EQ(frame->rightButton->targetFunction, "OnNext");
    EXPECT_EQ(frame->rightButton->instance()->buttonMessage->functionName, "") << "made before: keeps its old target";
}

// Whether help was seen is kept in the preferences under the frame object's name plus
// "_help_seen", so it applies to frames of that name, not to one instance. ShowHelpButton reads
// the flag to decide about the attention animation, and OnHelpClick sets it and calls the current
// callback.
TEST_F(OlderFrameTest, TheHelpAnimationStopsAfterTheFirstHelpClickOfThatFrameName) {
    frame->helpButton = Child(w.world, frame->gameObject(), "Help");
    frame->helpButton->SetActive(false);
    engine::GameObject* attention = Child(w.world, frame->helpButton.get(), "Attention");
    attention->AddComponent<engine::TweenScale>();
    int helped = 0;
    frame->ShowHelpButton([&] { ++helped; });
    EXPECT_TRUE(frame->helpButton->activeSelf());
    EXPECT_TRUE(attention->activeSelf()) << "not seen yet";
    frame->OnHelpClick();
    EXPECT_EQ(helped, 1);
    EXPECT_EQ(korv::Preferences::Current().GetInt("ShopFrame_help_seen", 0), 1);
    EXPECT_FALSE(attention->activeSelf());
    // Switched back on by hand, so that the next ShowHelpButton has something to turn off.
    attention->SetActive(true);
    // Replaces the counting callback with none, which a click must tolerate.
    frame->ShowHelpButton(nullptr);
    EXPECT_FALSE(attention->activeSelf()) << "seen: off at once";
    frame->OnHelpClick();
    EXPECT_EQ(helped, 1) << "the new callback is none";
}

// The opening tween is found on the top centre object. The listener's method is looked up by name
// when the tween finishes, and a null listener registers nothing, hence a single callback.
TEST_F(OlderFrameTest, AFinishListenerIsCalledByNameWhenTheOpeningTweenEnds) {
    auto* tween = frame->topCeneter->gameObject()->AddComponent<engine::TweenScale>();
    tween->duration = 0.1f;
    auto* listener = Child(w.world, nullptr, "Listener")->AddComponent<GameButtonUI>();
    listener->text = "caption";
    // Gives the listener a caption below it for the text to appear in.
    MakeOldButton(w.world, listener->gameObject(), "Inner");
    frame->AddOnFinishedListener(listener, "OnLocalize");
    frame->AddOnFinishedListener(nullptr, "OnLocalize");
    ASSERT_EQ(tween->finishCallbacks.size(), 1u);
    // Shows another text without touching the text field, so "Play" can come back only if
    // OnLocalize localises that field again.
    listener->SetText("before", false);
    tween->PlayForward();
    // Ten steps of 0.02 s make 0.2 s, enough for a tween of 0.1 s to finish.
    for (int i = 0; i < 10; ++i) w.world.Step(0.02f);
    EXPECT_EQ(listener->Text(), "Play") << "OnLocalize ran";
}

// ---- the flicker ----

// A seed whose first engine draw is 0.9 within a thousandth.
uint32_t SeedDrawing(float wanted) {
    for (uint32_t seed = 1;; ++seed) {
        engine::Random::InitState(seed);
        if (std::fabs(engine::Random::value() - wanted) < 0.001f) return seed;
    }
}

class FlickerTest : public ::testing::Test {
protected:
    FlickerTest() {
        auto* widget = Child(w.world, nullptr, "Lamp")->AddComponent<engine::UIWidget>();
        engine::GameObject* o = Child(w.world, nullptr, "Flicker");
        o->SetActive(false);
        flicker = o->AddComponent<RandomAnimation>();
        flicker->widget = widget;
        // Without a random delay the first pass starts on the first frame, which makes the frame
        // counts below exact.
        flicker->rndDelayBetweenAnimations = false;
        // Only x moves: a draw r gives an offset of 10 x (r - 0.5), so 0.9 gives about 4. A seed
        // that is off by 0.001 moves this by no more than 0.01.
        flicker->positionRndMul = {10, 0, 0};
        o->SetActive(true);
    }
    float X() const { return flicker->widget->transform()->localPosition().x; }
    LegacyWorld w;
    RandomAnimation* flicker = nullptr;
};

TEST_F(FlickerTest, ItEasesTowardsItsDrawnOffsetAndBackToItsPlace) {
    engine::Random::InitState(SeedDrawing(0.9f));
    // The first frame starts the pass and applies t = 0; then t grows by each frame's real time.
    float last = 0;
    for (int frame = 0; frame < 16; ++frame) {
        w.world.Step(0.01f);
        // The small tolerance absorbs float rounding when two frames give nearly the same
        // position.
        EXPECT_GE(X(), last - 1e-5f) << frame;
        last = X();
    }
    EXPECT_GT(last, 3.99f) << "towards 10 x (0.9 - 0.5)";
    EXPECT_LT(last, 4.0f) << "the value at t = duration is never applied";
    EXPECT_NEAR(flicker->widget->alpha, 0.15f, 0.001f);
    int frames = 0;
    // The limit of 10 frames ends the loop even if the animation never reports its end; the check
    // on frames then fails instead of the test hanging.
    while (!flicker->AnimationEnded() && frames < 10) {
        w.world.Step(0.01f);
        EXPECT_LE(X(), last + 1e-5f) << frames;
        last = X();
        ++frames;
    }
    EXPECT_LE(frames, 4) << "the restore takes 0.03 s";
    EXPECT_LT(X(), 0.05f);
    EXPECT_NEAR(flicker->widget->alpha, 1, 0.01f);
}

// A duration of 0 is replaced by 0.01 s, which avoids dividing by zero in the easing. The steps of
// 0.004 s apply t = 0, 0.004 and 0.008, and the fourth reaches 0.012, past the end, so the fifth
// already shows the way back.
TEST_F(FlickerTest, ADurationOfNoneLastsAHundredthOfASecond) {
    flicker->animDuration = 0;
    const uint32_t seed = SeedDrawing(0.9f);
    engine::Random::InitState(seed);
    // Reads the exact draw and then seeds again, so that the flicker gets the same number and the
    // expected position needs no allowance for the seed search.
    const float r = engine::Random::value();
    engine::Random::InitState(seed);
    w.world.Step(0.004f);
    EXPECT_NEAR(X(), 0, 1e-5f) << "t = 0";
    w.world.Step(0.004f);
    const float atFour = X();
    // The easing is 1 - (1 - t / duration)^5. With t / duration = 0.4 that is 1 - 0.6^5 = 0.922,
    // so an offset of 4 has reached about 3.69.
    EXPECT_NEAR(atFour, 10 * (r - 0.5f) * (1 - std::pow(1 - 0.4, 5)), 1e-4) << "t = 0.004 of 0.01";
    w.world.Step(0.004f);
    EXPECT_GT(X(), atFour);
    w.world.Step(0.004f);
    w.world.Step(0.004f);
    EXPECT_LT(X(), atFour) << "past 0.01 s it restores";
    // The two ends of the easing, called directly: at t = duration the whole 4 from a start of 0,
    // and at t = 0 the start value itself.
    EXPECT_EQ(RandomAnimation::AnimateFunction(0.01f, 0, 4, 0.01f), 4);
    EXPECT_EQ(RandomAnimation::AnimateFunction(0, 1, 4, 0.01f), 1);
}

}  // namespace
