// The animated show and hide, time and currency labels, the older toolkit's
// helpers, the cooldown label and the small scroll and move helpers.

#include <gtest/gtest.h>

#include "core/Clock.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldTweens.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "shell/ShellWorld.h"
#include "ui/CooldownUI.h"
#include "ui/ScrollRectExtensions.h"
#include "ui/ShowHideUI.h"
#include "ui/UITranslateObject.h"
#include "ui/UIUtils.h"

namespace {

using KorvaneCommon::UI::CooldownUI;
using KorvaneCommon::UI::ShowHideUI;

// Counts the Toggle calls and passes them on to the real component, so a test can tell whether
// UIUtils::SetActive went through the animated path or left the object alone.
class CountingShowHide : public ShowHideUI {
public:
    void Toggle(bool show) override {
        ++toggles;
        ShowHideUI::Toggle(show);
    }
    int toggles = 0;
};

TEST(UIUtilsSetActive, AShownShowHideObjectPlaysNothingUnlessForced) {
    shell_test::ShellWorld shell;
    auto* object = shell.world.CreateGameObject("Dialog");
    auto* showHide = object->AddComponent<CountingShowHide>();
    // The object is active already, yet the first call still plays the show: what counts is
    // whether the component has been activated, not whether the object is active.
    UIUtils::SetActive(object, true);
    EXPECT_EQ(showHide->toggles, 1);
    EXPECT_TRUE(showHide->IsActivated());
    UIUtils::SetActive(object, true);
    EXPECT_EQ(showHide->toggles, 1) << "already shown";
    UIUtils::SetActive(object, true, true);
    EXPECT_EQ(showHide->toggles, 2) << "forced replays the show";
    // Hiding also goes through Toggle and leaves the object active, since an inactive object could
    // not play its animation.
    UIUtils::SetActive(object, false);
    EXPECT_EQ(showHide->toggles, 3);
    EXPECT_TRUE(object->activeSelf()) << "the hide animation deactivates it later";
    // Called by hand in place of the animation's end; this is the step that really deactivates the
    // object.
    showHide->OnHideAnimationEnds();
    EXPECT_FALSE(object->activeSelf());
}

TEST(UIUtilsSetActive, PlainObjectsAndNull) {
    shell_test::ShellWorld shell;
    auto* object = shell.world.CreateGameObject("Plain");
    UIUtils::SetActive(object, false);
    EXPECT_FALSE(object->activeSelf());
    // Hiding a hidden object changes nothing.
    UIUtils::SetActive(object, false);
    EXPECT_FALSE(object->activeSelf());
    UIUtils::SetActive(object, true);
    EXPECT_TRUE(object->activeSelf());
    // A null object is accepted; the test passes if the call simply returns.
    UIUtils::SetActive(nullptr, true);
}

TEST(UIUtilsCreateTimeLabel, Table) {
    struct Row {
        int64_t milliseconds;
        bool withHours;
        const char* text;
    };
    // The flag allows hours but does not force them: 3599 s stays "59:59", and 3600 s is the first
    // value with an hours part. Without the flag the minutes run on, so two hours give 120. In the
    // fourth row the 999 ms are dropped, not rounded up to 01:31.
    const Row rows[] = {
        {(59 * 60 + 59) * 1000, true, "59:59"},
        {3600 * 1000, true, "01:00:00"},
        {2 * 3600 * 1000, false, "120:00"},
        {90 * 1000 + 999, true, "01:30"},
        {0, true, "00:00"},
    };
    for (const Row& row : rows) EXPECT_EQ(UIUtils::CreateTimeLabel(row.milliseconds, row.withHours), row.text);
}

class CooldownUITest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed server time, so that the rest is exact and an end of 0 lies in the past.
        korv::Clock::SetServerTimeMillis(1'000'000'000);
        container = shell.world.CreateGameObject("Time");
        // The label sits on the container, so hiding the container hides the time with it.
        label = container->AddComponent<korv::engine::Text>();
        cooldown = shell.world.CreateGameObject("Cooldown")->AddComponent<CooldownUI>();
        cooldown->_timeContainer = container;
        cooldown->_timeLabel = label;
        // Starts hidden, so a test that finds it active knows that the cooldown showed it.
        container->SetActive(false);
    }
    shell_test::ShellWorld shell;
    korv::engine::GameObject* container = nullptr;
    korv::engine::Text* label = nullptr;
    CooldownUI* cooldown = nullptr;
};

TEST_F(CooldownUITest, ShowsTheRestAndStopsAfterTheEnd) {
    // The end is an absolute server time in milliseconds, not a duration: now plus 90 s.
    cooldown->SetTimeWhenIsOver(korv::Clock::ServerTimeMillis() + 90'000);
    // The forced call shows the container and starts the counting that the unforced calls below
    // carry on.
    cooldown->UpdateTime(true);
    EXPECT_TRUE(container->activeSelf());
    EXPECT_EQ(label->text(), "01:30");
    EXPECT_TRUE(cooldown->IsUpdating());

    korv::Clock::AdvanceServerTimeMillis(30'000);
    cooldown->UpdateTime(false);
    EXPECT_EQ(label->text(), "01:00");

    // 30 s and 60 s make up the whole 90, so the rest is exactly zero. That already counts as
    // over: the container is hidden and the counting stops.
    korv::Clock::AdvanceServerTimeMillis(60'000);
    cooldown->UpdateTime(false);
    EXPECT_FALSE(container->activeSelf());
    EXPECT_FALSE(cooldown->IsUpdating());
    // Shown by hand, so that an update which still hid the container would be noticed.
    container->SetActive(true);
    cooldown->UpdateTime(false);
    EXPECT_TRUE(container->activeSelf()) << "not counting any more: nothing happens";
}

TEST_F(CooldownUITest, ForcedWithEndZeroHidesTheContainer) {
    container->SetActive(true);
    // No counting has begun here, so it is the forced call that acts: an end of 0 leaves no time
    // to show, and the container, made visible above, is hidden.
    cooldown->SetTimeWhenIsOver(0);
    cooldown->UpdateTime(true);
    EXPECT_FALSE(container->activeSelf());
}

TEST_F(CooldownUITest, NotWantedTimerStaysHidden) {
    // This flag outweighs both the 90 s still left and the forced update.
    cooldown->SetNeedShowRestTimer(false);
    cooldown->SetTimeWhenIsOver(korv::Clock::ServerTimeMillis() + 90'000);
    cooldown->UpdateTime(true);
    EXPECT_FALSE(container->activeSelf());
}

}  // namespace

// ---- currency labels, scroll helpers, the moved object ----

namespace {

using korv::engine::Text;
using korv::engine::UILabel;

TEST(UIUtilsCashLabel, SlotGlyphsPlainAmountsAndUnchangedLabels) {
    shell_test::ShellWorld shell;
    Text* label = shell.world.CreateGameObject("Cash")->AddComponent<Text>();
    // The last argument picks the sign in front of the amount: 1, 4 and 0 bring a different one
    // each in this test, and -1 brings none.
    UIUtils::UpdateCashLabel(label, 500, 1);
    EXPECT_EQ(label->text(), "\u00A7\u00A0" "500") << "the parts glyph, a no-break space, the amount";
    UIUtils::UpdateCashLabel(label, 500, -1);
    EXPECT_EQ(label->text(), "500");
    // The checked form leaves an active label that shows the amount alone.
    label->SetText("0500");
    // The text is read back as a number and compared with the amount. The leading zero makes the
    // difference visible: had the label been written again, it would read "500".
    UIUtils::UpdateCashLabel(label, 500, false, -1);
    EXPECT_EQ(label->text(), "0500") << "reads back as 500";
    UIUtils::UpdateCashLabel(label, 501, false, -1);
    EXPECT_EQ(label->text(), "501");
    // An inactive label skips the comparison: its text already reads as 501, and still it is
    // written, now with its sign.
    label->gameObject()->SetActive(false);
    label->SetText("501");
    UIUtils::UpdateCashLabel(label, 501, false, 4);
    EXPECT_EQ(label->text(), "\u00B6\u00A0" "501") << "an inactive label is always written";
    label->gameObject()->SetActive(true);
    // This text cannot be read as a number, so there is no old amount to compare with and the
    // label is written.
    label->SetText("not a price");
    UIUtils::UpdateCashLabel(label, 7, false, 0);
    EXPECT_EQ(label->text(), "\u00BE\u00A0" "7") << "a text that is no amount is replaced";
}

TEST(UIUtilsCashLabel, TheOlderLabelFlashesGoldForARiseAndRedForAFall) {
    shell_test::ShellWorld shell;
    korv::engine::GameObject* object = shell.world.CreateGameObject("Cash");
    UILabel* label = object->AddComponent<UILabel>();
    auto* colour = object->AddComponent<korv::engine::TweenColor>();
    auto* scale = object->AddComponent<korv::engine::TweenScale>();
    // Tweens are switched off first, so that an enabled one later means the effect was played. The
    // list names the common base class because the two pointers have different types.
    for (korv::engine::UITweener* tween : std::initializer_list<korv::engine::UITweener*>{colour, scale}) tween->SetEnabled(false);
    // The effect is asked for, but an empty label holds no earlier amount, so there is neither a
    // rise nor a fall to show.
    UIUtils::UpdateCashLabel(label, 100, true, -1);
    EXPECT_EQ(label->text, "100");
    EXPECT_FALSE(colour->enabled()) << "an empty label is filled without the effect";
    UIUtils::UpdateCashLabel(label, 100, true, -1);
    EXPECT_FALSE(colour->enabled()) << "the same amount changes nothing";
    // From 100 to 150 is a rise, so the colour tween is aimed at gold. The tweens are found on the
    // label's own object, the scale tween included.
    UIUtils::UpdateCashLabel(label, 150, true, -1);
    EXPECT_EQ(colour->to, korv::engine::Color(1, 235.0f / 255, 4.0f / 255, 1));
    EXPECT_TRUE(colour->enabled());
    EXPECT_TRUE(scale->enabled()) << "every tween of the label plays";
    EXPECT_FLOAT_EQ(scale->tweenFactor(), 0) << "from its start";
    // From 150 down to 20 is a fall, so the target colour turns red.
    UIUtils::UpdateCashLabel(label, 20, true, -1);
    EXPECT_EQ(colour->to, korv::engine::Color(1, 0, 0, 1));
    // Still enabled from the fall above, so it is switched off here; otherwise the next check
    // could not tell an old effect from a new one.
    colour->SetEnabled(false);
    UIUtils::UpdateCashLabel(label, 30, false, -1);
    EXPECT_FALSE(colour->enabled()) << "no effect asked";
    EXPECT_EQ(label->text, "30");
}

TEST(UIUtilsOldToolkit, DepthsSizesTweensAndCameras) {
    shell_test::ShellWorld shell;
    auto& world = shell.world;
    korv::engine::GameObject* root = world.CreateGameObject("Root");
    // Adds a child widget under root. It is switched off last, once its fields are set, so that
    // the helpers can be tried on inactive children too.
    auto addWidget = [&](int depth, int w, int h, bool active) {
        korv::engine::GameObject* o = world.CreateGameObject("W");
        o->transform()->SetParent(root->transform(), false);
        auto* widget = o->AddComponent<korv::engine::UISprite>();
        widget->depth = depth;
        widget->width = w;
        widget->height = h;
        o->SetActive(active);
        return widget;
    };
    korv::engine::UISprite* own = root->AddComponent<korv::engine::UISprite>();
    own->depth = 1;
    korv::engine::UISprite* five = addWidget(5, 40, 10, true);
    korv::engine::UISprite* ten = addWidget(10, 20, 30, false);
    // The lowest depth is 1, but the size is measured from 0, so the result is 10 and not 9.
    EXPECT_EQ(UIUtils::GetDepthSize(root), 10) << "depths 1, 5 and 10 counted from 0";
    EXPECT_EQ(UIUtils::GetWidgetWidthHeight(root), korv::engine::Vector2(100, 100)) << "its own default size is the largest";
    // Only the children move, 5 to 8 and 10 to 13, the inactive one among them.
    UIUtils::IncreaseWidgetDepth(root, 3);
    EXPECT_EQ(own->depth, 1) << "the object's own widget keeps its depth";
    EXPECT_EQ(five->depth, 8);
    EXPECT_EQ(ten->depth, 13) << "inactive ones too";
    int min = 0, max = 0;
    UIUtils::CalculateMinMaxDepth(root->transform(), min, max);
    EXPECT_EQ(max, 13);

    auto* tween = root->AddComponent<korv::engine::TweenPosition>();
    tween->to = {10, 0, 0};
    // A tween that is off does not count as playing, which gives the next check its starting
    // point.
    tween->SetEnabled(false);
    EXPECT_FALSE(UIUtils::IsTweensPlay(root));
    // True means that a tween was found and started. The call on the childless widget further down
    // returns false for want of one.
    EXPECT_TRUE(UIUtils::PlayTweener(root, true, true));
    EXPECT_TRUE(UIUtils::IsTweensPlay(root));
    // Stops the tween as well as taking it back to its start, hence the two checks that follow.
    UIUtils::ResetTween(root, true);
    EXPECT_FALSE(UIUtils::IsTweensPlay(root));
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 0);
    EXPECT_FALSE(UIUtils::PlayTweens(five->gameObject(), true, false, true)) << "no tweens there";

    korv::engine::GameObject* cameraObject = world.CreateGameObject("UI camera");
    auto* camera = cameraObject->AddComponent<korv::engine::Camera>();
    // Only bit 5 is set, so a search for layer 5 finds this camera and one for layer 6 finds none.
    // Layer 40 has no bit in a 32-bit mask, and the answer there is null as well.
    camera->cullingMask = 1 << 5;
    EXPECT_EQ(UIUtils::FindCameraForLayer(5), camera);
    EXPECT_EQ(UIUtils::FindCameraForLayer(6), nullptr);
    EXPECT_EQ(UIUtils::FindCameraForLayer(40), nullptr);

    auto* label = world.CreateGameObject("Time")->AddComponent<korv::engine::UILabel>();
    // An odd width brings out the whole-number division: -81 / 2 gives -40, where floating point
    // would give -40.5.
    label->width = 61;
    auto* icon = world.CreateGameObject("Icon")->AddComponent<korv::engine::UISprite>();
    icon->width = 20;
    // 3,661,000 ms are one hour, one minute and one second. The call also places the icon and the
    // label beside each other, from their two widths.
    UIUtils::UpdateTimeLabel(label, icon, 3'661'000, true);
    EXPECT_EQ(label->text, "01:01:01");
    EXPECT_FLOAT_EQ(icon->transform()->localPosition().x, -40) << "(-20 - 61) / 2 in whole numbers";
    EXPECT_FLOAT_EQ(label->transform()->localPosition().x, 40);
}

// Fixture with a vertical scroll view whose clip region is 200 by 200 around the origin, so its
// edges lie at -100 and 100. No test steps a frame, so the panel stays where it is and the
// spring's target alone tells where it would go.
class ScrollViewHelpers : public ::testing::Test {
protected:
    ScrollViewHelpers() {
        view = world().CreateGameObject("View");
        panel = view->AddComponent<korv::engine::UIPanel>();
        panel->clipping = korv::engine::UIPanel::Clipping::SoftClip;
        panel->baseClipRegion = {0, 0, 200, 200};
        scroll = view->AddComponent<korv::engine::UIScrollView>();
        scroll->movement = korv::engine::UIScrollView::Movement::Vertical;
    }
    korv::engine::World& world() { return shell.world; }
    korv::engine::Transform* Item(korv::engine::Vector3 at, int size) {
        korv::engine::GameObject* o = world().CreateGameObject("Item");
        o->transform()->SetParent(view->transform(), false);
        o->transform()->SetLocalPosition(at);
        auto* w = o->AddComponent<korv::engine::UISprite>();
        w->width = w->height = size;
        return o->transform();
    }
    // Null until a helper has asked the panel to move, which is how a test sees that nothing was
    // asked.
    korv::engine::SpringPanel* Spring() const { return view->GetComponent<korv::engine::SpringPanel>(); }

    shell_test::ShellWorld shell;
    korv::engine::GameObject* view = nullptr;
    korv::engine::UIPanel* panel = nullptr;
    korv::engine::UIScrollView* scroll = nullptr;
};

TEST_F(ScrollViewHelpers, AnOffsetOfLengthOneOrLessLeavesThePanel) {
    korv::engine::Bounds bounds({0, 100.5f, 0}, {20, 0, 0});  // one unit over the top edge
    UIUtils::MakeBoundVisibleInScrollView(scroll, bounds, 10);
    EXPECT_EQ(Spring(), nullptr);
    // The panel would have to go down by 1.6, which is long enough to act on; the target is
    // rounded to -2.
    bounds = korv::engine::Bounds({0, 101.6f, 0}, {20, 0, 0});  // 1.6 over
    UIUtils::MakeBoundVisibleInScrollView(scroll, bounds, 10);
    // An assertion that ends the test, because the next line follows the pointer.
    ASSERT_NE(Spring(), nullptr);
    EXPECT_EQ(Spring()->target, korv::engine::Vector3(0, -2, 0)) << "rounded to a whole position";
}

TEST_F(ScrollViewHelpers, ObjectsAreBroughtIntoViewAlongTheAxesTheViewMoves) {
    // Centred at -150 and 40 high, the item reaches down to -170. The region ends at -100, so the
    // panel has to rise by 70. The item is also far out to the right, which a vertical view
    // ignores.
    korv::engine::Transform* low = Item({300, -150, 0}, 40);  // x and y outside
    UIUtils::MakeObjectVisibleInScrollView(scroll, low, 10);
    ASSERT_NE(Spring(), nullptr);
    EXPECT_EQ(Spring()->target, korv::engine::Vector3(0, 70, 0)) << "only y: the view moves vertically";
    // This item spans 10 to 50, so with the low one the pair reaches from -170 to 50. That is 220,
    // more than the 200 on show, so the tops are aligned: 100 - 50 gives 50.
    korv::engine::Transform* high = Item({0, 30, 0}, 40);
    UIUtils::MakeObjectsVisibleInScrollView(scroll, {low, high}, 10);
    EXPECT_EQ(Spring()->target, korv::engine::Vector3(0, 50, 0)) << "taller than the region together: their top meets its top";
    // The item's centre is at 30, so the panel goes to -30 to bring it to the middle.
    UIUtils::CenterScrollViewOnObject(scroll, high, 10);
    EXPECT_EQ(Spring()->target, korv::engine::Vector3(0, -30, 0));
    // The panel has not moved yet, and the item at 30 is nearer to the middle than the one at
    // -150.
    EXPECT_EQ(UIUtils::GetScrollViewCenterObject(scroll, view->transform()), high);
    panel->clipping = korv::engine::UIPanel::Clipping::None;
    // Cleared first, so that a target still at zero proves the call below did nothing.
    Spring()->target = {};
    UIUtils::CenterScrollViewOnObject(scroll, low, 10);
    EXPECT_EQ(Spring()->target, korv::engine::Vector3()) << "only a clipping panel moves";
}

TEST(UIUtilsFindActive, EveryActiveOne) {
    shell_test::ShellWorld shell;
    auto* on = shell.world.CreateGameObject("On")->AddComponent<korv::engine::Text>();
    // The same component on an inactive object, which the search has to leave out.
    shell.world.CreateGameObject("Off")->AddComponent<korv::engine::Text>()->gameObject()->SetActive(false);
    EXPECT_EQ(UIUtils::FindActive<korv::engine::Text>(), std::vector<korv::engine::Text*>{on});
}

TEST(UITranslateObject, MovesItsTargetOnceWhenItStarts) {
    shell_test::ShellWorld shell;
    korv::engine::GameObject* target = shell.world.CreateGameObject("Target");
    target->transform()->SetLocalPosition({1, 2, 3});
    auto* move = shell.world.CreateGameObject("Mover")->AddComponent<UITranslateObject>();
    // With a target set, that object is moved and not the mover: (1, 2, 3) plus (10, 0, -3) gives
    // (11, 2, 0).
    move->target = target->transform();
    move->translate = {10, 0, -3};
    // No target is given here, so the component moves its own object.
    auto* self = shell.world.CreateGameObject("Self")->AddComponent<UITranslateObject>();
    self->translate = {0, 5, 0};
    shell.world.Step(0.02f);
    // A second frame, to show that the move is not repeated; otherwise x would be at 21.
    shell.world.Step(0.02f);
    EXPECT_EQ(target->transform()->localPosition(), korv::engine::Vector3(11, 2, 0));
    EXPECT_EQ(self->transform()->localPosition(), korv::engine::Vector3(0, 5, 0));
}

TEST(ScrollRectExtensions, TheContentPositionThatBringsAChildToTheViewport) {
    shell_test::ShellWorld shell;
    korv::engine::GameObject* viewObject = shell.world.CreateGameObject("Scroll");
    viewObject->AddComponent<korv::engine::RectTransform>();
    auto* scroll = viewObject->AddComponent<korv::engine::ScrollRect>();
    korv::engine::GameObject* viewport = shell.world.CreateGameObject("Viewport");
    auto* viewportRect = viewport->AddComponent<korv::engine::RectTransform>();
    viewport->transform()->SetParent(viewObject->transform(), false);
    // An offset other than zero, so the result shows that the viewport's own position is part of
    // the sum.
    viewport->transform()->SetLocalPosition({5, -10, 0});
    scroll->viewport = viewportRect;
    korv::engine::GameObject* child = shell.world.CreateGameObject("Child");
    auto* childRect = child->AddComponent<korv::engine::RectTransform>();
    child->transform()->SetLocalPosition({40, -300, 0});
    // The result is the negated sum of the two local positions: -(5 + 40) is -45, and -(-10 - 300)
    // is 310.
    EXPECT_EQ(KorvaneCommon::UI::ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(scroll, childRect),
              korv::engine::Vector2(-45, 310));
    // On a plain object with no viewport there is no view to bring it into.
    korv::engine::GameObject* plain = shell.world.CreateGameObject("Plain");
    // Its viewport is left unset, and the answer is then the zero vector, whatever the child's
    // position.
    auto* unviewed = plain->AddComponent<korv::engine::ScrollRect>();
    EXPECT_EQ(KorvaneCommon::UI::ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(unviewed, childRect),
              korv::engine::Vector2());
}

}  // namespace
