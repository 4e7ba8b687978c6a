// The toolkit's extension widgets: the centred grid, the card flip, the
// sprite flip-book, the clip stretcher and the small click answers.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "legacy/widgets/ButtonSwitches.h"
#include "legacy/widgets/LegacyWidgetsFixture.h"
#include "legacy/widgets/RotateWidgets.h"
#include "legacy/widgets/UIGridCentered.h"
#include "legacy/widgets/UISpriteAnimationExtended.h"
#include "legacy/widgets/UIStretchClipping.h"

namespace {

using namespace legacy_test;

// Checks the toolkit's extension widgets by stepping a small world and reading positions, angles,
// sprite names and clip regions. The grid and the clip stretcher do their work on a frame and then
// disable themselves, so those tests step the world before looking. The card flip and the slide
// rotation convert pixels to degrees by the screen width, so their tests set a width of 720, where
// 2 pixels are one degree, and put the old size back. Drags, clicks and presses arrive either as
// direct calls or as messages sent by name.
struct GridCase {
    const char* name;
    UIGridCentered::Arrangement arrangement;
    UIGridCentered::Direction direction;
    int maxPerLine;
    int children;
    float clipWidth;  // 0: no panel
    std::vector<engine::Vector2> places;
};

class GridTest : public ::testing::TestWithParam<GridCase> {
protected:
    LegacyWorld w;
};

TEST_P(GridTest, ChildrenTakeTheirCells) {
    const GridCase& c = GetParam();
    engine::GameObject* holder = Child(w.world, nullptr, "Panel");
    // The clip panel sits on the grid's parent, where the grid finds it; without one there is no
    // width to fit into.
    if (c.clipWidth > 0) {
        auto* panel = holder->AddComponent<engine::UIPanel>();
        panel->clipping = engine::UIPanel::Clipping::SoftClip;
        panel->baseClipRegion = {0, 0, c.clipWidth, 400};
    }
    engine::GameObject* o = Child(w.world, holder, "Grid");
    auto* grid = o->AddComponent<UIGridCentered>();
    grid->arrangement = c.arrangement;
    grid->direction = c.direction;
    grid->maxPerLine = c.maxPerLine;
    for (int i = 0; i < c.children; ++i) Child(w.world, o, "Cell" + std::to_string(i));
    // The first frame does the layout, after the children have been added and the fields set.
    w.world.Step(0.02f);
    // Stops here if the counts differ, because the loop would otherwise ask for children that do
    // not exist.
    ASSERT_EQ(o->transform()->childCount(), static_cast<int>(c.places.size()));
    for (size_t i = 0; i < c.places.size(); ++i) {
        const engine::Vector3 p = o->transform()->GetChild(static_cast<int>(i))->localPosition();
        EXPECT_EQ(p.x, c.places[i].x) << i;
        EXPECT_EQ(p.y, c.places[i].y) << i;
    }
    EXPECT_FALSE(grid->enabled()) << "works on demand";
}

using A = UIGridCentered::Arrangement;
using D = UIGridCentered::Direction;
// Cells are 200 apart, and maxPerLine 0 puts the children on one line. Centered keeps the first
// row at y = 0 and adds rows below, while CenteredFromCeneter centres the rows too, at 100 and
// -100. With CenteredIfFits five cells need 1000, more than the clip's 600, so they start at its
// left edge: -300 + 100 = -200. Three cells need exactly 600, which still counts as fitting.
INSTANTIATE_TEST_SUITE_P(
    Layouts, GridTest,
    ::testing::Values(GridCase{"OneRow", A::Centered, D::Horizontal, 0, 3, 0, {{-200, 0}, {0, 0}, {200, 0}}},
                      GridCase{"BothTwoALine", A::Centered, D::Both, 2, 4, 0, {{-100, 0}, {100, 0}, {-100, -200}, {100, -200}}},
                      GridCase{"FromCentre", A::CenteredFromCeneter, D::Horizontal, 2, 4, 0,
                               {{-100, 100}, {100, 100}, {-100, -100}, {100, -100}}},
                      GridCase{"WiderThanItsClip", A::CenteredIfFits, D::Horizontal, 0, 5, 600,
                               {{-200, 0}, {0, 0}, {200, 0}, {400, 0}, {600, 0}}},
                      GridCase{"FitsItsClip", A::CenteredIfFits, D::Horizontal, 0, 3, 600, {{-200, 0}, {0, 0}, {200, 0}}}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

// Below maxElementsCount the grid is enlarged, by 1.5 for one child and 1.25 for two; from four
// children on the scale is 1. An empty grid leaves the scale as it was, so that case comes last,
// after one with a known scale.
TEST(GridAutoScale, FewChildrenScaleTheGridUpAndNoChildKeepsTheScale) {
    LegacyWorld w;
    engine::GameObject* o = Child(w.world, nullptr, "Grid");
    auto* grid = o->AddComponent<UIGridCentered>();
    grid->arrangement = A::CenteredFromCeneter;
    grid->useAutoScale = true;
    grid->maxElementsCount = 4;
    w.world.Step(0.02f);
    const struct {
        int children;
        float scale;
    } cases[] = {{1, 1.5f}, {2, 1.25f}, {4, 1}, {5, 1}, {0, 1}};
    // A scale that matches no case, so the first result shows that the grid sets its scale
    // outright rather than multiplying the old one.
    o->transform()->SetLocalScale({3, 3, 3});
    // The old cells are destroyed immediately: the loop waits for childCount to reach 0, which a
    // deferred destruction would not bring about within the loop.
    for (const auto& c : cases) {
        while (o->transform()->childCount() > 0) engine::DestroyImmediate(o->transform()->GetChild(0)->gameObject());
        for (int i = 0; i < c.children; ++i) Child(w.world, o, "Cell" + std::to_string(i));
        grid->RepositionForce();
        const float expected = c.children == 0 ? 1.0f : c.scale;  // none: the scale of the four before
        EXPECT_FLOAT_EQ(o->transform()->localScale().x, expected) << c.children;
    }
}

// SetRepositionNow only enables the grid; the layout, the callback and the disabling follow on the
// next frame. Sorting decides which cell a child gets but not its place among the children, so A
// is still child 1 and stands at -100. The hidden child takes no cell, as three cells would stand
// at -200, 0 and 200.
TEST(GridAutoScale, AskedRepositioningWaitsForTheFrameAndSortsByName) {
    LegacyWorld w;
    engine::GameObject* o = Child(w.world, nullptr, "Grid");
    auto* grid = o->AddComponent<UIGridCentered>();
    grid->sorted = true;
    w.world.Step(0.02f);
    Child(w.world, o, "B");
    Child(w.world, o, "A");
    Child(w.world, o, "Hidden")->SetActive(false);
    grid->SetRepositionNow(true);
    EXPECT_TRUE(grid->enabled());
    int reported = 0;
    grid->onReposition = [&] { ++reported; };
    w.world.Step(0.02f);
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(o->transform()->GetChild(1)->localPosition().x, -100) << "A first";
    EXPECT_EQ(o->transform()->GetChild(0)->localPosition().x, 100);
    EXPECT_FALSE(grid->enabled());
}

// ---- the card flip ----

class CardFlipTest : public ::testing::Test {
protected:
    CardFlipTest() {
        // At 720 pixels for a full turn one degree is 2 pixels, the factor used in Drag.
        engine::Screen::SetResolution(720, 400);
        flip = Child(w.world, nullptr, "Card")->AddComponent<UIFixedRotate>();
    }
    ~CardFlipTest() override { engine::Screen::SetResolution(1280, 720); }
    // A drag of that many degrees (the screen's width is one turn; left turns positive).
    void Drag(float degrees) { flip->gameObject()->SendMessage("OnDrag", engine::Vector2(-degrees * 2, 0)); }
    // Runs 0.6 s, long enough for a snap to finish, and brings the angle into 0 to 360, so a
    // negative reading compares like its positive equal.
    float Settled() {
        for (int i = 0; i < 30; ++i) w.world.Step(0.02f);
        return std::fmod(flip->transform()->localEulerAngles().y + 360.0f, 360.0f);
    }
    LegacyWorld w;
    UIFixedRotate* flip = nullptr;
};

// The snap goes on in the direction of the drag, not to the nearest rest position. From 355 it
// continues to 360, and from 5 it goes all the way to 180 although 0 is much closer.
TEST_F(CardFlipTest, ASmallDragSnapsOnReleaseInTheTurnsDirection) {
    flip->OnPress(true);
    Drag(-5);
    EXPECT_NEAR(flip->transform()->localEulerAngles().y, 355, 1e-3);
    flip->OnPress(false);
    EXPECT_NEAR(Settled(), 0, 1e-2) << "at 360, the start look";
    flip->OnPress(true);
    Drag(5);
    EXPECT_NEAR(flip->transform()->localEulerAngles().y, 5, 1e-3);
    flip->OnPress(false);
    EXPECT_NEAR(Settled(), 180, 1e-2);
}

TEST_F(CardFlipTest, ADragPastTheLargestAngleSnapsAtOnceAndAClickTurnsUnlessSwitchedOff) {
    flip->OnPress(true);
    // Two drags of 6 make 12, past the limit of 10, so the snap starts while the card is still
    // held. A single one would wait for the release.
    Drag(6);
    Drag(6);
    EXPECT_TRUE(flip->IsUpdating()) << "past 10 degrees";
    Drag(6);
    EXPECT_NEAR(Settled(), 180, 1e-2) << "drags ignored until the release";
    flip->OnPress(false);
    // A press and release with no drag between them is a click: from 180 it turns on to 360, which
    // reads as 0.
    flip->OnPress(true);
    flip->OnPress(false);
    EXPECT_NEAR(Settled(), 0, 1e-2) << "a click turns a step";
    flip->SetRotateOnClick(false);
    flip->OnPress(true);
    flip->OnPress(false);
    EXPECT_NEAR(Settled(), 0, 1e-2);
    flip->SetIgnoreDrag(true);
    flip->OnPress(true);
    Drag(5);
    EXPECT_NEAR(flip->transform()->localEulerAngles().y, 0, 1e-3) << "every drag ignored";
}

// A drag that began elsewhere is taken over by rewriting the current touch: the pressed, dragged,
// current and last objects all become the card, so the drag's later events go to it. The touch is
// shared input state, hence the reference.
TEST_F(CardFlipTest, ADragEnteringTheWidgetTurnsItFromThenOn) {
    engine::UICamera::MouseOrTouch& touch = engine::UICamera::currentTouch();
    engine::GameObject* elsewhere = Child(w.world, nullptr, "Elsewhere");
    touch.dragged = touch.pressed = elsewhere;
    flip->gameObject()->SendMessage("OnDragOver", engine::Ref<engine::Object>(elsewhere));
    EXPECT_EQ(touch.dragged.get(), flip->gameObject());
    EXPECT_EQ(touch.pressed.get(), flip->gameObject());
    EXPECT_EQ(touch.current.get(), flip->gameObject());
    EXPECT_EQ(touch.last.get(), flip->gameObject());
}

// A drag of -20 pixels turns 20 / 720 x 360 = 10 degrees. After release each frame adds 0.75 of
// the previous step: 7.5, 5.625 and so on, which sums to 7.5 / (1 - 0.75) = 30, so the model
// settles near 40.
TEST(SlideRotate, ADragTurnsAndTheMomentumDecaysAfterRelease) {
    LegacyWorld w;
    engine::Screen::SetResolution(720, 400);
    auto* slide = Child(w.world, nullptr, "Model")->AddComponent<UISlideObjectRotate>();
    slide->OnPress(true);
    slide->OnDrag({-20, 0});
    EXPECT_NEAR(slide->transform()->localEulerAngles().y, 10, 1e-3);
    slide->OnPress(false);
    w.world.Step(0.02f);
    EXPECT_NEAR(slide->transform()->localEulerAngles().y, 10 + 7.5f, 1e-3) << "10 x 0.75";
    // After 60 more frames the step is below a millionth of a degree, so one further frame must
    // leave the angle exactly equal.
    for (int i = 0; i < 60; ++i) w.world.Step(0.02f);
    const float settled = slide->transform()->localEulerAngles().y;
    w.world.Step(0.02f);
    EXPECT_EQ(slide->transform()->localEulerAngles().y, settled) << "stopped";
    EXPECT_NEAR(settled, 10 + 7.5f / 0.25f, 0.1f);
    // There is no fixture here to restore the resolution, so the test does it itself.
    engine::Screen::SetResolution(1280, 720);
}

// ---- the flip-book ----

// A flip-book of the fixture atlas's "fx_" sprites on a sprite showing fx_1.
class SpriteFlipBook : public ::testing::Test {
protected:
    SpriteFlipBook() {
        engine::GameObject* o = Child(w.world, nullptr, "Blast");
        sprite = o->AddComponent<engine::UISprite>();
        sprite->atlas = atlas.get();
        sprite->spriteName = "fx_1";
        book = o->AddComponent<UISpriteAnimationExtended>();
        book->mPrefix = "fx_";
    }
    LegacyWorld w;
    // The sprite gets only a pointer to the atlas, so the fixture owns it. As a member initialiser
    // it is ready before the constructor body uses it.
    std::unique_ptr<engine::UIAtlas> atlas = MakeAtlas();
    engine::UISprite* sprite = nullptr;
    UISpriteAnimationExtended* book = nullptr;
};

// The first step collects the names with the prefix. Each 0.04 s step then exceeds 1/30 s and
// advances one sprite, until the last one is reached and playing stops. Reset returns to the first
// sprite without waiting for a frame.
TEST_F(SpriteFlipBook, ThePrefixedSpritesPlayInNameOrderAndStopOnTheLast) {
    book->mLoop = false;
    w.world.Step(0.02f);
    EXPECT_EQ(book->mSpriteNames, (std::vector<std::string>{"fx_1", "fx_2", "fx_3"}));
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        w.world.Step(0.04f);
        shown.push_back(sprite->spriteName);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"fx_2", "fx_3", "fx_3", "fx_3", "fx_3"}));
    EXPECT_FALSE(book->isPlaying());
    book->Reset();
    EXPECT_EQ(sprite->spriteName, "fx_1");
    // A new prefix rebuilds the list at once; one sprite of the atlas begins with "o".
    book->SetNamePrefix("o");
    EXPECT_EQ(book->frames(), 1);
}

// Time gathers in mDelta, and an advance subtracts 1/30 s rather than clearing it, so 0.04 leaves
// about 0.0067 for the next frame. A long step of 0.1 s holds three thirtieths but still advances
// by one. From the last index the next advance wraps to 0.
TEST_F(SpriteFlipBook, AtThirtyAFrameAdvancesOnceAThirtiethHasPassed) {
    w.world.Step(0.02f);
    // Drops the time gathered by the first step, so that the sums below start from zero.
    book->mDelta = 0;
    w.world.Step(0.02f);
    EXPECT_EQ(book->mIndex, 0) << "0.02 s";
    w.world.Step(0.02f);
    EXPECT_EQ(book->mIndex, 1) << "0.04 s";
    EXPECT_NEAR(book->mDelta, 0.04f - 1.0f / 30, 1e-5);
    w.world.Step(0.1f);
    EXPECT_EQ(book->mIndex, 2) << "one frame a step at most";
    w.world.Step(0.1f);
    EXPECT_EQ(sprite->spriteName, "fx_1") << "looping";
}

// ---- the clip stretcher and the click answers ----

// Keeps what "OnActivate" tells it.
class ActivateProbe : public engine::Behaviour {
public:
    // Registers the method under its message name, so that a message sent by name can find it on
    // this component.
    ActivateProbe() {
        engine::ComponentTypes::Register<ActivateProbe>("Test.ActivateProbe").Message("OnActivate", &ActivateProbe::OnActivate);
    }
    void OnActivate(bool shown) { told.push_back(shown); }
    std::vector<bool> told;
};

// With a fixed height of 360 the 1280 x 720 screen is 640 x 360 units, and half of that width is
// 320. The horizontal style leaves the height of 50 alone and ignores the relative height. The
// clip offset is folded into the region's centre, 10 + 5 and 20 + 5, and then cleared, so the
// clip's centre does not move.
TEST(StretchClipping, TheClipTakesTheScreenInTheRootsUnitsOnItsAxis) {
    LegacyWorld w;
    engine::GameObject* cameraObject = Child(w.world, nullptr, "UICamera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->AddComponent<engine::UICamera>();
    auto* root = Child(w.world, nullptr, "UI Root")->AddComponent<engine::UIRoot>();
    root->scalingStyle = engine::UIRoot::Scaling::FixedSize;
    root->manualHeight = 360;
    engine::GameObject* o = Child(w.world, root->gameObject(), "List");
    auto* panel = o->AddComponent<engine::UIPanel>();
    panel->baseClipRegion = {10, 20, 100, 50};
    panel->clipOffset = {5, 5};
    auto* stretch = o->AddComponent<UIStretchClipping>();
    stretch->style = UIStretchClipping::Style::Horizontal;
    stretch->relativeSize = {0.5f, 1};
    w.world.Step(0.02f);
    EXPECT_EQ(panel->baseClipRegion, (engine::Vector4{15, 25, 320, 50})) << "half of 640 units, the height kept";
    EXPECT_EQ(panel->clipOffset, engine::Vector2());
    EXPECT_FALSE(stretch->enabled()) << "once";
}

TEST(ClickAnswers, ActivateSwitchAndShowHide) {
    LegacyWorld w;
    engine::GameObject* o = Child(w.world, nullptr, "Button");
    engine::GameObject* target = Child(w.world, nullptr, "Target");
    auto* activate = o->AddComponent<UIButtonActivateExtended>();
    activate->target = target;
    // The state is what the target becomes on a click, so false makes the click hide it.
    activate->state = false;
    o->SendMessage("OnClick");
    EXPECT_FALSE(target->activeSelf());
    auto* press = o->AddComponent<UIButtonPressSwitch>();
    press->target = target;
    o->SendMessage("OnPress", true);
    EXPECT_TRUE(target->activeSelf());
    o->SendMessage("OnPress", false);
    EXPECT_FALSE(target->activeSelf());
    // Reverses the switch: the target is active on release and would be inactive while pressed.
    press->state = false;
    o->SendMessage("OnPress", false);
    EXPECT_TRUE(target->activeSelf()) << "shown while released";
    auto* showHide = o->AddComponent<UIShowHide>();
    // On the same object as the show-hide component, since that is where it sends OnActivate, once
    // for each SetShow call with the new state.
    auto* probe = o->AddComponent<ActivateProbe>();
    showHide->SetShow(true);
    EXPECT_TRUE(showHide->isActivated);
    showHide->SetShow(false);
    EXPECT_EQ(probe->told, (std::vector<bool>{true, false}));
}

}  // namespace
