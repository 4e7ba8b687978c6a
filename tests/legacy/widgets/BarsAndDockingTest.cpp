// The older progress bar and the docking layout.

#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "legacy/widgets/LegacyWidgetsFixture.h"
#include "legacy/widgets/ProgressBarUI.h"
#include "legacy/widgets/UIDockPanel.h"
#include "legacy/widgets/UITiledSlicedSprite.h"
#include "shell/SmoothValue.h"

namespace {

using namespace legacy_test;

// Checks an older progress bar, which clips a fill sprite, and a panel that docks objects against
// the edges of a rectangle. The bar and the panel are built on an inactive object that is
// activated last, so that their start-up code finds its fields already set. Docking tests queue
// objects with Docked, whose call order is the layout order, and then call Panel, which lays them
// out on activation. Positions are centres measured from the middle of the panel with y upwards,
// so a 1280 x 720 base spans -640 to 640 and -360 to 360. The screen resolution is global and
// outlives a test, so the docking fixture puts it back.
class ProgressBarTest : public ::testing::Test {
protected:
    // A bar of that width, with a smoothing of one second when asked.
    ProgressBarUI* Make(int width, bool smooth = false) {
        engine::GameObject* o = Child(w.world, nullptr, "Bar");
        o->SetActive(false);
        auto* fill = Child(w.world, o, "Fill")->AddComponent<UITiledSlicedSprite>();
        fill->mType = UITiledSlicedSprite::Type::SlicedClipped;
        fill->width = width;
        // The smoother has to be on the object before activation, next to the bar; without one the
        // bar has nothing to slide with.
        if (smooth) o->AddComponent<SmoothValue>()->duration = 1;
        auto* bar = o->AddComponent<ProgressBarUI>();
        bar->fill = fill;
        o->SetActive(true);
        return bar;
    }
    LegacyWorld w;
};

// Halves go to the even neighbour: 12.5% of 20 is 2.5 and gives 2, while 12.5% of 28 is 3.5 and
// gives 4. There is no upper clamp, so 150% of 300 is 450. A negative percentage is ignored rather
// than clamped to 0, so the earlier clip stays.
TEST_F(ProgressBarTest, APercentageIsTheClippedShareOfTheWidthRoundedToEven) {
    const struct {
        int width;
        float percent;
        int clipped;
    } cases[] = {{300, 50, 150}, {20, 12.5f, 2}, {28, 12.5f, 4}, {300, 150, 450}};
    for (const auto& c : cases) {
        ProgressBarUI* bar = Make(c.width);
        bar->SetProgress(c.percent, true);
        EXPECT_EQ(bar->fill->clippedWidth(), c.clipped) << c.width << " " << c.percent;
        bar->SetProgress(-5, true);
        EXPECT_EQ(bar->fill->clippedWidth(), c.clipped) << "a negative percentage changes nothing";
    }
}

// The full width is cached from the bar's own fill, and both calls measure against it. The passed
// sprite is 40 wide but gets 50% of 200, which is 100, and widening the fill to 1000 later still
// gives 100 rather than 500.
TEST_F(ProgressBarTest, TheFullWidthIsTakenOnceFromTheFillWhicheverBarIsPassed) {
    ProgressBarUI* bar = Make(200);
    auto* other = Child(w.world, nullptr, "Other")->AddComponent<UITiledSlicedSprite>();
    other->width = 40;
    bar->SetFillPercent(other, 50);
    EXPECT_EQ(other->clippedWidth(), 100) << "half of the fill's 200";
    bar->fill->width = 1000;
    bar->SetProgress(50, true);
    EXPECT_EQ(bar->fill->clippedWidth(), 100) << "the width taken first";
}

TEST_F(ProgressBarTest, ASmoothedBarSlidesFromWhatItShows) {
    ProgressBarUI* bar = Make(100, true);
    // The second argument set to true applies the value at once even though a smoother is present,
    // which gives the slide a known start of 20.
    bar->SetProgress(20, true);
    EXPECT_EQ(bar->fill->clippedWidth(), 20);
    bar->SetProgress(80, false);
    int last = 20, updates = 0;
    // Sixty steps of 0.05 s make 3 s, well beyond the one second of smoothing, so the end value
    // must have been reached. The width may stand still between frames, because it is a whole
    // number, but it may not go back.
    for (int frame = 0; frame < 60; ++frame) {
        w.world.Step(0.05f);
        const int now = bar->fill->clippedWidth();
        EXPECT_GE(now, last) << frame;
        // Counts the frames in which the width changed; a jump straight to 80 would count one.
        updates += now != last;
        last = now;
    }
    EXPECT_EQ(last, 80);
    EXPECT_GT(updates, 10) << "slid, not jumped";
    bar->SetCustomFillDuration(0.25f);
    EXPECT_EQ(bar->GetComponent<SmoothValue>()->duration, 0.25f);
}

// ---- docking ----

class DockTest : public ::testing::Test {
protected:
    // The UI camera and the root exist before any panel is made, since a panel works out its base
    // size from them as it is activated.
    DockTest() {
        engine::GameObject* cameraObject = Child(w.world, nullptr, "UICamera");
        cameraObject->AddComponent<engine::Camera>();
        cameraObject->AddComponent<engine::UICamera>();
        root = Child(w.world, nullptr, "UI Root")->AddComponent<engine::UIRoot>();
    }
    // Tests that change the resolution rely on this to leave 1280 x 720 for whichever test runs
    // next.
    ~DockTest() override { engine::Screen::SetResolution(1280, 720); }
    // The stored size starts equal to the minimum, so an object is placed by the size it will end
    // up with; a test that wants the two to differ changes size before calling Panel. Each object
    // is also queued in list for the next Panel call.
    UIDockPanelObject* Docked(AligmentDock dock, engine::Vector2 minSize, bool take = true, StretchDock stretch = StretchDock::None) {
        auto* o = Child(w.world, nullptr, "Docked")->AddComponent<UIDockPanelObject>();
        o->dock = dock;
        o->minSize = minSize;
        o->size = minSize;
        o->take = take;
        o->stretch = stretch;
        list.push_back(o);
        return o;
    }
    // A panel under the root laying the objects out as it is made.
    UIDockPanel* Panel() {
        engine::GameObject* o = Child(w.world, root->gameObject(), "Dock");
        o->SetActive(false);
        auto* panel = o->AddComponent<UIDockPanel>();
        for (UIDockPanelObject* d : list) {
            // The false keeps the local position and scale as they are, so a scale set by a test
            // before the panel is made still counts.
            d->transform()->SetParent(o->transform(), false);
            panel->objects.push_back(d);
        }
        o->SetActive(true);
        return panel;
    }
    static engine::Vector2 At(const UIDockPanelObject* o) {
        const engine::Vector3 p = o->transform()->localPosition();
        return {p.x, p.y};
    }
    LegacyWorld w;
    engine::UIRoot* root = nullptr;
    std::vector<UIDockPanelObject*> list;
};

// Each taken top object lowers the top edge by its height: 360 - 50 = 310, then 310 - 30 = 280,
// and centres lie half a height below the edge, at 335 and 295. The corner object starts at 280
// too but does not lower that edge, since the stretched one after it is centred at 280 - 10 = 270.
// That one spans -540 to 640, which is 1180 wide around 50. The fill gets 260 down to -360, which
// is 620 high around -50.
TEST_F(DockTest, TakenTopObjectsStackAndAFillTakesWhatIsLeft) {
    UIDockPanelObject* first = Docked(AligmentDock::Top, {100, 50});
    UIDockPanelObject* second = Docked(AligmentDock::Top, {100, 30});
    UIDockPanelObject* left = Docked(AligmentDock::TopLeft, {100, 50});
    UIDockPanelObject* top = Docked(AligmentDock::Top, {100, 20}, true, StretchDock::Horizontal);
    UIDockPanelObject* fill = Docked(AligmentDock::Fill, {10, 10}, true, StretchDock::Vertical);
    // An offset that must have no effect on the result, as the fill's expected centre is exactly
    // midway between the remaining edges.
    fill->offset = {30, 30};
    UIDockPanel* panel = Panel();
    EXPECT_EQ(panel->baseSize, (engine::Vector2{1280, 720}));
    EXPECT_EQ(At(first), (engine::Vector2{0, 335}));
    EXPECT_EQ(At(second), (engine::Vector2{0, 295}));
    EXPECT_EQ(At(left), (engine::Vector2{-590, 255})) << "below the top edge the two tops leave";
    EXPECT_EQ(top->size, (engine::Vector2{1180, 20})) << "from the top-left object's right to the screen's";
    EXPECT_EQ(At(top), (engine::Vector2{50, 270}));
    EXPECT_EQ(fill->size, (engine::Vector2{1280, 620})) << "between the edges left, whatever its offset";
    EXPECT_EQ(At(fill), (engine::Vector2{0, -50}));
    // Laying out a fill rewrites its own settings: it was queued as taken and vertically
    // stretched, and comes back as neither.
    EXPECT_FALSE(fill->take);
    EXPECT_EQ(fill->stretch, StretchDock::None);
}

// The corner object is not taken, so the stretched top one keeps the whole 1280 instead of 1180.
// The bottom one is placed with its stored height of 100, at -360 + 50 = -310, and only afterwards
// gets its minimum height of 40, so position and size disagree after this pass.
TEST_F(DockTest, AnObjectNotTakenBoundsNothingAndStoredSizesPlaceTheFirstPass) {
    Docked(AligmentDock::TopLeft, {100, 50}, false);
    UIDockPanelObject* top = Docked(AligmentDock::Top, {100, 20}, true, StretchDock::Horizontal);
    UIDockPanelObject* stale = Docked(AligmentDock::Bottom, {100, 40});
    stale->size = {100, 100};
    Panel();
    EXPECT_EQ(top->size.x, 1280);
    EXPECT_EQ(At(stale).y, -360 + 50) << "placed by the stored height";
    EXPECT_EQ(stale->size.y, 40);
}

// With the local scale counted, the 100 x 50 corner covers 200 x 100, so its centre is at -640 +
// 100 and 360 - 50, and its bottom edge at 260. The column below it stretches from there to -360,
// which is 620 high around -50. The object on the right does not shorten it.
TEST_F(DockTest, AScaledCornerAndAVerticalStretchBetweenTakenObjects) {
    UIDockPanelObject* scaled = Docked(AligmentDock::TopLeft, {100, 50});
    scaled->useLocalScale = true;
    scaled->transform()->SetLocalScale({2, 2, 1});
    Docked(AligmentDock::Right, {100, 100});
    UIDockPanelObject* column = Docked(AligmentDock::BottomLeft, {80, 10}, true, StretchDock::Vertical);
    Panel();
    EXPECT_EQ(At(scaled), (engine::Vector2{-540, 310}));
    EXPECT_EQ(column->size, (engine::Vector2{80, 620})) << "from the scaled corner's bottom (260) to the screen's";
    EXPECT_EQ(At(column).y, (260 + -360) / 2.0f);
}

// A fixed height of 720 on a screen 1080 high scales by 2/3, so 2400 pixels become 1600 units. A
// panel that sits on a docked object takes that object's 200 x 300 as its base instead of the
// screen, and its fill child gets the whole of it.
TEST_F(DockTest, TheRootsUnitsMakeTheBaseAndANestedPanelTakesItsDockedSize) {
    engine::Screen::SetResolution(2400, 1080);
    root->scalingStyle = engine::UIRoot::Scaling::FixedSize;
    root->manualHeight = 720;
    UIDockPanelObject* inner = Docked(AligmentDock::Left, {200, 300});
    UIDockPanel* outer = Panel();
    EXPECT_EQ(outer->baseSize, (engine::Vector2{1600, 720}));
    engine::GameObject* nested = inner->gameObject();
    // Switched off so that the nested panel is activated only once its child is queued.
    nested->SetActive(false);
    auto* innerPanel = nested->AddComponent<UIDockPanel>();
    auto* child = Child(w.world, nested, "Child")->AddComponent<UIDockPanelObject>();
    child->dock = AligmentDock::Fill;
    innerPanel->objects.push_back(child);
    nested->SetActive(true);
    EXPECT_EQ(innerPanel->baseSize, (engine::Vector2{200, 300}));
    EXPECT_EQ(child->size, (engine::Vector2{200, 300}));
    root->scalingStyle = engine::UIRoot::Scaling::PixelPerfect;
    root->maximumHeight = 2000;
    // Without this the next panel would take the already docked object over from the first one.
    list.clear();
    EXPECT_EQ(Panel()->baseSize, (engine::Vector2{2400, 1080})) << "an adjustment of exactly 1";
}

struct WideCase {
    AligmentDock dock;
    StretchDock stretch;
    float x;
};

// Inherits the docking fixture's destructor, which undoes the wide resolution set in the test
// body.
class WideScreenDockTest : public DockTest, public ::testing::WithParamInterface<WideCase> {};

TEST_P(WideScreenDockTest, SideColumnsMoveInOnAWideScreen) {
    engine::Screen::SetResolution(1584, 720);  // 2.2 : 1
    const WideCase& c = GetParam();
    UIDockPanelObject* o = Docked(c.dock, {100, 100}, true, c.stretch);
    Panel();
    EXPECT_EQ(At(o).x, c.x);
}

// Half of 1584 is 792, so a column 100 wide would normally be centred at -742 or 742; the literals
// add the further 100 units towards the middle. Left and right docks move in, corners included,
// also when stretched vertically. A horizontal stretch spans the whole width and stays centred at
// 0, as do the top, bottom and fill docks.
INSTANTIATE_TEST_SUITE_P(Sides, WideScreenDockTest,
                         ::testing::Values(WideCase{AligmentDock::Left, StretchDock::None, -742 + 100},
                                           WideCase{AligmentDock::TopRight, StretchDock::None, 742 - 100},
                                           WideCase{AligmentDock::Top, StretchDock::None, 0},
                                           WideCase{AligmentDock::Bottom, StretchDock::None, 0},
                                           WideCase{AligmentDock::Fill, StretchDock::None, 0},
                                           WideCase{AligmentDock::Left, StretchDock::Horizontal, 0},
                                           WideCase{AligmentDock::Left, StretchDock::Vertical, -742 + 100}));

// Both the clip region and the collider follow the docked size less 2 in each direction, so 1280 x
// 720 gives 1278 x 718. The clip offset is cleared, as a leftover one would shift the region away
// from the object.
TEST_F(DockTest, TheSizeCarriesThePanelsClipAndTheCollider) {
    engine::GameObject* object = Child(w.world, nullptr, "Docked");
    // The clip panel has to be on the object before activation, when the docked object looks it
    // up. Docked adds its component to an active object, so it cannot be used here.
    object->SetActive(false);
    auto* clip = object->AddComponent<engine::UIPanel>();
    auto* box = object->AddComponent<engine::BoxCollider>();
    auto* o = object->AddComponent<UIDockPanelObject>();
    o->dock = AligmentDock::Fill;
    o->CorrectUIPanel = o->CorrectBoxCollider = true;
    clip->clipOffset = {5, 5};
    object->SetActive(true);
    EXPECT_EQ(o->panel.get(), clip) << "found on its object";
    list.push_back(o);
    Panel();
    EXPECT_EQ(clip->baseClipRegion, (engine::Vector4{0, 0, 1278, 718}));
    EXPECT_EQ(clip->clipOffset, engine::Vector2());
    EXPECT_EQ(box->size, (engine::Vector3{1278, 718, 0}));
}

}  // namespace
