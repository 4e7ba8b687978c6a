// The show/hide family on the sample controller, the flicker, the model
// rotator, the UI roots, the frame counter, the platform and screen-size
// components, and the label's language refresh.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <tuple>

#include "core/Files.h"
#include "core/LocalizationStore.h"
#include "data/tables/Constants.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/input/Screen.h"
#include "engine/maths/Random.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/ShellWorld.h"
#include "ui/RandomAnimation.h"
#include "ui/ShowHideUI.h"
#include "ui/SmallScreensUI.h"
#include "ui/UILocalize.h"
#include "ui/UISlideObjectRotate.h"
#include "ui/UITypes.h"
#include "ui/UIUtils.h"
#include "ui/ViewHelpers.h"
#include "support/TempDir.h"

namespace {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;

// The sample resources (the show/hide controller), on a world that steps 0.05 s a frame.
struct SampleWorld {
    // Makes the UI component types known before a test builds its objects.
    SampleWorld() { UITypes::Register(); }
    korv::test::TempDir persistent;
    // Reads the path of persistent, which therefore has to be declared first.
    korv::Files::ScopedFolders folders{std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources", persistent.Path().string()};
    shell_test::ShellWorld shell;
    // Inactive, with an animator that loads the sample controller when it first awakes.
    engine::GameObject* Animated(const std::string& name) {
        // The caller adds the show/hide component and activates the object itself, so the first
        // show runs with everything in place.
        engine::GameObject* o = shell.world.CreateGameObject(name);
        o->SetActive(false);
        o->AddComponent<engine::Animator>()->controllerPath = "Animators/ShowHide";
        return o;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) shell.world.Step(0.05f);
    }
};

TEST(ShowHideWithCallbackUI, HideNoticeAtTheStartCallbackAtTheEndOnceWhenAsked) {
    SampleWorld w;
    engine::GameObject* dialog = w.Animated("Dialog");
    auto* showHide = dialog->AddComponent<ShowHideWithCallbackUI>();
    int callbacks = 0, hides = 0;
    // The second argument asks for a single run: the callback is dropped after its first call.
    showHide->SetCallback([&] { ++callbacks; }, true);
    showHide->OnHide.Add([&] { ++hides; });
    // Goes through the helper and not the object's own SetActive, because a hide has to play its
    // clip before the object may go inactive.
    UIUtils::SetActive(dialog, true);
    // Three frames of 0.05 s make 0.15 s, inside the 0.25 s show clip; three more reach 0.30 s and
    // pass its end.
    w.Frames(3);
    EXPECT_EQ(callbacks, 0) << "the show clip lasts 0.25 s";
    w.Frames(3);
    EXPECT_EQ(callbacks, 1);
    UIUtils::SetActive(dialog, false);
    EXPECT_EQ(hides, 1) << "raised as the hide starts";
    // The object has to stay active during the hide, or its animator could not play the clip to
    // the end.
    EXPECT_TRUE(dialog->activeSelf());
    w.Frames(6);
    EXPECT_FALSE(dialog->activeSelf()) << "the hide clip's end deactivates it";
    EXPECT_EQ(callbacks, 1) << "a once-only callback was dropped after its run";

    // Set again because the first callback is gone; with false it stays for later runs.
    showHide->SetCallback([&] { ++callbacks; }, false);
    // Leaves the end of the hide as the one moment that runs the callback, so the count stays at 1
    // after the show and reaches 2 after the hide.
    showHide->_callbackOnShow = false;
    UIUtils::SetActive(dialog, true);
    w.Frames(6);
    EXPECT_EQ(callbacks, 1) << "no callback at the show's end";
    UIUtils::SetActive(dialog, false);
    w.Frames(6);
    EXPECT_EQ(callbacks, 2);
    // The OnHide subscriber is not a once-only one: it was added a single time and has heard both
    // hides.
    EXPECT_EQ(hides, 2);
}

TEST(ShowHideFrameUI, PlaysTheFrameClips) {
    shell_test::ShellWorld shell;
    // Built from text so that the test does not need a resource file. The plain Show state is
    // there to tell the clips apart: playing it instead of ShowFrame would fail the name check.
    const auto controller = engine::AnimatorController::FromJson(
        nlohmann::json::parse(R"({"layers": [{"name": "Base Layer", "entry": "Idle", "states": [
            {"name": "Idle", "loop": true}, {"name": "ShowFrame"}, {"name": "HideFrame"}, {"name": "Show"}]}]})"),
        "Frame", "frame.controller.json");
    engine::GameObject* frame = shell.world.CreateGameObject("Frame");
    auto* animator = frame->AddComponent<engine::Animator>();
    animator->SetController(controller.get());
    auto* showHide = frame->AddComponent<ShowHideFrameUI>();
    // No frame is stepped in this test, so Toggle itself has to bring the animator into the new
    // state.
    showHide->Toggle(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("ShowFrame"));
    showHide->Toggle(false);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("HideFrame"));
    // The flag follows the last Toggle at once and does not wait for the hide clip to end.
    EXPECT_FALSE(showHide->IsActivated());
}

TEST(RandomAnimation, WithoutACanvasGroupItTurnsItselfOffAndNeverMovesTheWidget) {
    shell_test::ShellWorld shell;
    engine::GameObject* widgetObject = shell.world.CreateGameObject("Widget");
    auto* widget = widgetObject->AddComponent<engine::RectTransform>();
    widget->SetAnchoredPosition({10, 20});
    engine::GameObject* flickerObject = shell.world.CreateGameObject("Flicker");
    // Inactive while the fields are filled in, since the missing canvas group is to be noticed
    // with the rest of the set-up complete.
    flickerObject->SetActive(false);
    auto* flicker = flickerObject->AddComponent<RandomAnimation>();
    flicker->_widgetToAnimate = widget;
    // Large factors make sure that a jitter, if one ran, would move the widget visibly away from
    // (10, 20).
    flicker->_positionRndMul = {100, 100, 0};
    // Without the random delay a pass would begin within the 0.4 s stepped below, so an unmoved
    // widget means that none ran.
    flicker->_rndDelayBetweenAnimations = false;
    flickerObject->SetActive(true);
    for (int i = 0; i < 20; ++i) shell.world.Step(0.02f);
    EXPECT_FALSE(flicker->enabled());
    EXPECT_EQ(widget->anchoredPosition(), engine::Vector2(10, 20));
}

TEST(RandomAnimation, AJitterPassFadesAndMovesThenARestorePassEndsIt) {
    shell_test::ShellWorld shell;
    // A fixed seed gives the same jitter in each run of the test.
    engine::Random::InitState(7);
    engine::GameObject* widgetObject = shell.world.CreateGameObject("Widget");
    auto* widget = widgetObject->AddComponent<engine::RectTransform>();
    auto* group = widgetObject->AddComponent<engine::CanvasGroup>();
    engine::GameObject* flickerObject = shell.world.CreateGameObject("Flicker");
    flickerObject->SetActive(false);
    auto* flicker = flickerObject->AddComponent<RandomAnimation>();
    flicker->_widgetToAnimate = widget;
    flicker->_widgetCanvasGroup = group;
    // Only x may jitter; the zero factors have to keep y where it is, whatever the random numbers
    // are.
    flicker->_positionRndMul = {100, 0, 0};
    flicker->_rndDelayBetweenAnimations = false;
    flickerObject->SetActive(true);
    shell.world.Step(0.05f);  // starts the pass at its start values
    EXPECT_FALSE(flicker->AnimationEnded());
    shell.world.Step(0.05f);
    // One frame into the fade, the alpha lies strictly between its start of 1 and the target
    // _animAlpha.
    EXPECT_LT(group->alpha, 1);
    EXPECT_GT(group->alpha, flicker->_animAlpha);
    EXPECT_EQ(widget->anchoredPosition().y, 0) << "no vertical jitter asked";
    for (int i = 0; i < 3; ++i) shell.world.Step(0.05f);
    flicker->SetEnabled(false);
    EXPECT_TRUE(flicker->AnimationEnded()) << "disabling ends the pass where it is";
}

TEST(UISlideObjectRotate, AFullWidthSwipeIsOneTurnAndMomentumDecaysByAQuarterAFrame) {
    shell_test::ShellWorld shell;
    // The width sets the scale of the turn: 1280 pixels are 360 degrees, so 640 pixels are 180.
    engine::Screen::SetResolution(1280, 720);
    engine::GameObject* model = shell.world.CreateGameObject("Model");
    auto* rotator = shell.world.CreateGameObject("Panel")->AddComponent<UISlideObjectRotate>();
    rotator->objectToRotate = model->transform();
    std::vector<bool> drags;
    rotator->SetCallback([&](bool dragging) { drags.push_back(dragging); });
    shell.world.Step(0.02f);
    engine::PointerEventData data;
    rotator->OnPress(true);
    rotator->OnBeginDrag(data);
    data.delta = {640, 0};
    rotator->OnDrag(data);
    // The turn is -180 degrees, which as an angle equals 180; the sign itself shows in the
    // momentum below.
    EXPECT_NEAR(model->transform()->localEulerAngles().y, 180, 1e-3f) << "half the width to the right: half a turn left";
    data.delta = {1280, 0};
    rotator->OnDrag(data);
    // The momentum of the first drag, -180, is added to the new move of -360 and the sum is
    // damped: 0.75 x -540 = -405.
    EXPECT_NEAR(rotator->momentum().val.y, 0.75f * (-360 + -180), 1e-3f);
    rotator->OnEndDrag(data);
    // One call with true as the drag begins and one with false as it ends; the second OnDrag in
    // between adds none.
    EXPECT_EQ(drags, (std::vector<bool>{true, false}));

    // A fresh press and one full-width swipe: the momentum takes the move as it is.
    rotator->OnPress(true);
    // data still holds the full-width move of 1280. The press has cleared the old momentum of
    // -405, or this drag would be blended with it.
    rotator->OnDrag(data);
    EXPECT_FLOAT_EQ(rotator->momentum().val.y, -360);
    // Letting go hands the model over to the momentum, which turns it on the following frames.
    rotator->OnPress(false);
    // Wrapped into 0 to 360 so that the difference taken below does not depend on how the angle is
    // expressed.
    const float before = engine::Mathf::Repeat(model->transform()->localEulerAngles().y, 360);
    shell.world.Step(0.02f);
    EXPECT_FLOAT_EQ(rotator->momentum().val.y, -270);
    // The frame turns the model by the momentum after its decay: -270 degrees, which is 90 once
    // wrapped. Using the value before the decay would give 0.
    EXPECT_NEAR(engine::Mathf::Repeat(model->transform()->localEulerAngles().y - before, 360), 90, 1e-3f);
    // With the frame above this makes 36 decays: 360 x 0.75^36 is about 0.0114. One more gives
    // about 0.0086, under the limit of 0.01, and the updating stops.
    for (int i = 0; i < 35; ++i) shell.world.Step(0.02f);
    EXPECT_TRUE(rotator->IsUpdating()) << "360 x 0.75^36 is still above 0.01";
    shell.world.Step(0.02f);
    EXPECT_FALSE(rotator->IsUpdating());
    rotator->gameObject()->SetActive(false);
    EXPECT_EQ(model->transform()->rotation(), engine::Quaternion::identity()) << "reset when it goes";
}

// A component that counts how often a broadcast reaches it; the message name is tied to its method
// in the test below.
class Refreshable : public engine::Behaviour {
public:
    int refreshes = 0;
    void Refresh() { ++refreshes; }
};

TEST(UICanvasRoot, BroadcastsToEveryComponentUnderEveryLiveRoot) {
    shell_test::ShellWorld shell;
    // The list of roots is static, so it is emptied at both ends of the test: leftovers would
    // falsify the count, and the entries made here must not reach later tests.
    UICanvasRoot::ResetForTests();
    // Broadcast finds methods by name, so the component has to register its Refresh before one is
    // sent.
    engine::ComponentTypes::Register<Refreshable>("Refreshable").Message("Refresh", &Refreshable::Refresh);
    // The counter sits on a child and not on the root object, so a broadcast has to go down the
    // hierarchy to reach it.
    auto root = [&](const std::string& name) {
        engine::GameObject* o = shell.world.CreateGameObject(name);
        o->AddComponent<UICanvasRoot>();
        engine::GameObject* child = shell.world.CreateGameObject(name + " child");
        child->transform()->SetParent(o->transform(), false);
        return child->AddComponent<Refreshable>();
    };
    Refreshable* first = root("First");
    Refreshable* second = root("Second");
    // A repeated Awake must not list the root twice: the count stays 2, and the broadcast later
    // raises refreshes to 1 instead of 2.
    second->gameObject()->transform()->parent()->gameObject()->GetComponent<UICanvasRoot>()->Awake();  // once only
    EXPECT_EQ(UICanvasRoot::RootCount(), 2u);
    // Destroys the child along with its root, so first must not be used after this line. The
    // broadcast has to skip the root that is gone.
    shell.world.DestroyImmediate(first->transform()->parent()->gameObject());
    UICanvasRoot::Broadcast("Refresh");
    // A name that no component registered has to pass without any effect.
    UICanvasRoot::Broadcast("NoSuchOperation");
    EXPECT_EQ(second->refreshes, 1);
    UICanvasRoot::ResetForTests();
}

TEST(FPSCounterUGUI, OffWithoutTheBuildSwitchButTheFrameRateTargetStays) {
    shell_test::ShellWorld shell;
    // The switch is a global variable that the loop overwrites; the old value is put back at the
    // end.
    const bool saved = Constants::SHOW_FPS;
    for (const bool show : {false, true}) {
        Constants::SHOW_FPS = show;
        // Clears the target in each round, so the 60 found below must come from the counter just
        // added.
        engine::Time::SetTargetFrameRate(-1);
        engine::GameObject* o = shell.world.CreateGameObject("FPS");
        auto* label = o->AddComponent<engine::Text>();
        auto* counter = o->AddComponent<FPSCounterUGUI>();
        // Set after the component was added to an active object, so the label is not yet known
        // when the counter wakes up.
        counter->_fpsValue = label;
        EXPECT_EQ(engine::Time::targetFrameRate(), 60);
        // With the switch off, the counter has already turned its object off here, before the
        // first frame, though it did set the frame rate.
        EXPECT_EQ(o->activeSelf(), show);
        // Six frames of 0.1 s pass the half second over which the rate is taken: one frame per 0.1
        // s gives "FPS: 10". With the switch off the object is inactive and the label stays empty.
        for (int i = 0; i < 6; ++i) shell.world.Step(0.1f);
        EXPECT_EQ(label->text(), show ? "FPS: 10" : "") << "the rate over half a second";
    }
    Constants::SHOW_FPS = saved;
}

TEST(PlatformSpecificObjectUI, ShowsOnlyWhatIsMarkedForAndroid) {
    shell_test::ShellWorld shell;
    for (const bool android : {false, true}) {
        engine::GameObject* o = shell.world.CreateGameObject("Platform");
        // The choice is made when the object becomes active, so the marks have to be set before
        // that.
        o->SetActive(false);
        auto* marked = o->AddComponent<PlatformSpecificObjectUI>();
        marked->_showOnAndroid = android;
        // True in both rounds, so it cannot be what decides: the object has to follow the Android
        // mark alone.
        marked->_showOnIOS = true;
        o->SetActive(true);
        EXPECT_EQ(o->activeSelf(), android);
    }
}

TEST(SmallScreensUIModifier, ReshapesOnSmallScreensAndHidesWhatBigOnesDoNotShow) {
    shell_test::ShellWorld shell;
    // Builds an inactive object with a sprite, a panel and the modifier, lets the caller set the
    // options and then activates it, which is when the modifier acts. The object and both widgets
    // are returned for the checks.
    const auto make = [&](auto&& configure) {
        engine::GameObject* o = shell.world.CreateGameObject("Modified");
        o->SetActive(false);
        auto* sprite = o->AddComponent<engine::UISprite>();
        auto* panel = o->AddComponent<engine::UIPanel>();
        auto* modifier = o->AddComponent<SmallScreensUI::UIModifier>();
        configure(*modifier);
        o->SetActive(true);
        return std::make_tuple(o, sprite, panel);
    };
    engine::Screen::SetResolution(1280, 720);
    // The diagonal of 1280 x 720 is about 1469 pixels: at 96 dots per inch that is about 15.3
    // inches, at 400 about 3.7. The density alone makes the screen big or small.
    engine::Screen::SetDpi(96);  // a 15-inch screen
    auto [big, bigSprite, bigPanel] = make([](SmallScreensUI::UIModifier& m) {
        m.ModifyScale = true;
        m.DisableOnBigScreen = true;
    });
    EXPECT_FALSE(big->activeSelf());
    // ModifyScale was asked for as well, but it applies to small screens, so the scale stays at
    // one here.
    EXPECT_EQ(big->transform()->localScale(), engine::Vector3::one());
    engine::Screen::SetDpi(400);  // a phone
    auto [small, sprite, panel] = make([](SmallScreensUI::UIModifier& m) {
        m.ModifyScale = true;
        m.ModifyUISpriteDimensions = true;
        // The fraction is cut off and not rounded: 64.9 becomes a width of 64, not 65.
        m.UISpriteDimensions = {64.9f, 32};
        m.ModifyUIPanelSize = true;
        m.UIPanelSize = {500, 300};
        m.DisableOnBigScreen = true;
    });
    EXPECT_TRUE(small->activeSelf());
    EXPECT_EQ(small->transform()->localScale(), ApplicationWrapper::SmallScreenScale());
    EXPECT_EQ(sprite->width, 64) << "whole parts";
    EXPECT_EQ(sprite->height, 32);
    // The first two numbers are the centre of the clip region and the last two its size; the
    // modifier replaces the size alone.
    EXPECT_EQ(panel->baseClipRegion, engine::Vector4(0, 0, 500, 300)) << "the centre stays";
    // The density is global, so the small-screen value must not stay behind for later tests.
    engine::Screen::SetDpi(96);
}

TEST(UILocalizeLanguage, AShownLabelTakesTheNewLanguagesText) {
    shell_test::ShellWorld shell;
    korv::LocalizationStore::SetCurrent("English", {{"play", "Play"}});
    engine::GameObject* o = shell.world.CreateGameObject("Label");
    auto* text = o->AddComponent<engine::Text>();
    // The key is set after the component was added to an active object; the frame below gives the
    // label its chance to look the text up.
    o->AddComponent<UILocalize>()->_key = "play";
    shell.world.Step(0.02f);
    EXPECT_EQ(text->text(), "Play");
    korv::LocalizationStore::SetCurrent("German", {{"play", "Spielen"}});
    // No frame lies between the change of language and this check: the change itself refreshes an
    // active label.
    EXPECT_EQ(text->text(), "Spielen");
    o->SetActive(false);
    korv::LocalizationStore::SetCurrent("English", {{"play", "Play"}});
    EXPECT_EQ(text->text(), "Spielen") << "a hidden label waits";
    o->SetActive(true);
    // Again without a frame: the activation looks the key up in the language that is current by
    // then.
    EXPECT_EQ(text->text(), "Play") << "and catches up when shown";
    korv::LocalizationStore::ResetForTests();
}

}  // namespace
