/*
 * Builds small trees under a canvas and checks the rects that anchors, layout groups and fitters
 * give them. Objects keep centred anchors unless a test sets others, so most expected numbers
 * start from the screen's centre at (640, 360). Values set on a RectTransform can be read back at
 * once, while groups and fitters take effect in the layout phase of World.Step or in a forced
 * rebuild. Several tests therefore change something, step, and check again.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutSystem.h"

namespace korv::engine {
namespace {

// The cast is unchecked, so it holds only for objects that already have a RectTransform, as those
// from Ui do. The name hides the type Rect here, which is why the type is written engine::Rect.
RectTransform* Rect(GameObject* o) { return static_cast<RectTransform*>(o->transform()); }

class LayoutTest : public ::testing::Test {
protected:
    // Adding the RectTransform replaces the plain transform, so the transform is fetched again
    // afterwards and never kept from before. With both anchors at one point, the size delta is the
    // size itself.
    GameObject* Ui(const std::string& name, GameObject* parent, Vector2 size = {100, 100}) {
        GameObject* o = world.CreateGameObject(name);
        o->AddComponent<RectTransform>();
        if (parent) o->transform()->SetParent(parent->transform(), false);
        Rect(o)->SetSizeDelta(size);
        return o;
    }
    // The rect in screen pixels: x, y (lower left), width, height.
    static void ExpectRect(GameObject* o, engine::Rect expected) {
        // Names the object in a failure, since many checks share these four lines.
        SCOPED_TRACE(o->Path());
        engine::Rect r = Rect(o)->WorldRect();
        EXPECT_NEAR(r.x, expected.x, 0.01f);
        EXPECT_NEAR(r.y, expected.y, 0.01f);
        EXPECT_NEAR(r.width, expected.width, 0.01f);
        EXPECT_NEAR(r.height, expected.height, 0.01f);
    }
    void SetUp() override {
        canvas = Ui("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
    }

    World world;
    GameObject* canvas = nullptr;
};

TEST_F(LayoutTest, RectTransformPlacesByAnchorsPivotAndOffsets) {
    world.Step(0.02f);
    ExpectRect(canvas, {0, 0, 1280, 720});
    GameObject* panel = Ui("Panel", canvas);
    Rect(panel)->SetAnchorMin({0, 0});
    Rect(panel)->SetAnchorMax({1, 1});
    // With the anchors on the canvas's corners, the offsets are insets: the panel runs from (10,
    // 20) to (1250, 680), which is 1240 by 660.
    Rect(panel)->SetOffsetMin({10, 20});
    Rect(panel)->SetOffsetMax({-30, -40});
    ExpectRect(panel, {10, 20, 1240, 660});
    GameObject* box = Ui("Box", panel, {200, 50});
    Rect(box)->SetAnchorMin({1, 0});
    Rect(box)->SetAnchorMax({1, 0});
    // Anchor and pivot are both at the lower right, so the box's own lower right corner lands 5
    // left of and 5 above the panel's, at (1245, 25).
    Rect(box)->SetPivot({1, 0});
    Rect(box)->SetAnchoredPosition({-5, 5});
    ExpectRect(box, {1250 - 5 - 200, 25, 200, 50});
    // Stretched anchors follow a parent resize; a corner anchor keeps its offset from the corner.
    Screen::SetResolution(800, 600);
    world.Step(0.02f);
    ExpectRect(panel, {10, 20, 760, 540});
    ExpectRect(box, {770 - 5 - 200, 25, 200, 50});
    // The pivot is on the right edge, so the box shrinks from the left and its right edge stays at
    // 765.
    Rect(box)->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
    ExpectRect(box, {770 - 5 - 120, 25, 120, 50});
    // Corner 2 is the upper right one.
    auto corners = Rect(box)->GetWorldCorners();
    EXPECT_NEAR(corners[2].x, 765, 0.01f);
    EXPECT_NEAR(corners[2].y, 75, 0.01f);
}

TEST_F(LayoutTest, ARectTransformTakesThePlainTransformsPlaceTreeAndPose) {
    GameObject* panel = world.CreateGameObject("Panel");
    panel->transform()->SetParent(canvas->transform(), false);
    GameObject* child = world.CreateGameObject("Child");
    child->transform()->SetParent(panel->transform(), false);
    panel->transform()->SetLocalPosition({5, 6, 7});
    // This reference turns empty when the plain transform is destroyed, so any pointer to it kept
    // across AddComponent would dangle.
    Ref<Transform> old = panel->transform();
    auto* rect = panel->AddComponent<RectTransform>();
    EXPECT_FALSE(old);
    EXPECT_EQ(panel->transform(), rect);
    // The new transform takes the old one's slot at the front of the components, and its place
    // among the canvas's children as well.
    EXPECT_EQ(panel->Components().front().get(), rect);
    EXPECT_EQ(child->transform()->parent(), rect);
    EXPECT_EQ(rect->parent(), canvas->transform());
    EXPECT_EQ(canvas->transform()->GetChild(0), rect);
    EXPECT_EQ(rect->localPosition(), (Vector3{5, 6, 7}));
    // The canvas is 1280x720 around its centre; anchors at its centre.
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{5, 6}));
}

TEST_F(LayoutTest, VerticalGroupWithPaddingSpacingAndForcedExpansion) {
    GameObject* list = Ui("List", canvas, {300, 400});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom: the children start at 490 + 10 and are 300 - 30 = 270 wide, and
    // the first begins 5 below the top.
    group->SetPadding({10, 20, 5, 15});
    group->spacing = 4;
    GameObject* a = Ui("A", list);
    GameObject* b = Ui("B", list);
    a->AddComponent<LayoutElement>()->SetPreferredHeight(50);
    b->AddComponent<LayoutElement>()->SetPreferredHeight(30);
    world.Step(0.02f);
    // List spans 490..790 x 160..560; 400 - 20 padding - 4 spacing - 80 preferred = 296 shared equally.
    ExpectRect(a, {500, 560 - 5 - 198, 270, 198});
    ExpectRect(b, {500, 560 - 5 - 198 - 4 - 178, 270, 178});
    // Without forced expansion the children keep their preferred heights, from the top.
    group->childForceExpandHeight = false;
    // Applies the change without a frame: A now ends at 555 - 50 = 505, and B at 505 - 4 - 30 =
    // 471.
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(list));
    ExpectRect(a, {500, 505, 270, 50});
    ExpectRect(b, {500, 471, 270, 30});
}

TEST_F(LayoutTest, GridWithColumnConstraintAndStartCorner) {
    GameObject* grid = Ui("Grid", canvas, {300, 300});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {50, 40};
    g->spacing = {10, 5};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    // The corner only reverses the order within the columns. The block of cells stays at the left
    // of the grid, so its right column begins at 490 + 50 + 10.
    g->startCorner = GridLayoutGroup::Corner::UpperRight;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(Ui("C" + std::to_string(i), grid));
    world.Step(0.02f);
    // Grid: 490..790 x 210..510. Columns fill from the right: C0 right, C1 left, C2 right on row 2.
    ExpectRect(cells[0], {490 + 60, 510 - 40, 50, 40});
    ExpectRect(cells[1], {490, 510 - 40, 50, 40});
    ExpectRect(cells[2], {490 + 60, 510 - 85, 50, 40});
    // Two columns give 50 + 10 + 50, and two rows give 40 + 5 + 40.
    EXPECT_FLOAT_EQ(g->preferredWidth(), 110);
    EXPECT_FLOAT_EQ(g->preferredHeight(), 85);
}

TEST_F(LayoutTest, FlowWrapsRowsAlignsThemAndStopsWhenSwitchedOff) {
    GameObject* flow = Ui("Flow", canvas, {300, 200});
    auto* f = flow->AddComponent<FlowLayoutGroup>();
    f->padding = {10, 10, 5, 5};
    f->SpacingX = 10;
    f->SpacingY = 4;
    // Preferred sizes A 100x30, B 120x40, C 80x20; D has no layout element and keeps its 150x30.
    std::vector<GameObject*> cells;
    const Vector2 sizes[] = {{100, 30}, {120, 40}, {80, 20}};
    for (int i = 0; i < 3; ++i) {
        // The size of 1 by 1 shows that the flow really sets the preferred size on the child.
        cells.push_back(Ui(std::string(1, static_cast<char>('A' + i)), flow, {1, 1}));
        auto* e = cells.back()->AddComponent<LayoutElement>();
        e->SetPreferredWidth(sizes[i].x);
        e->SetPreferredHeight(sizes[i].y);
    }
    cells.push_back(Ui("D", flow, {150, 30}));
    world.Step(0.02f);
    // Flow: 490..790 x 260..460, inner width 280: A B (230) on the first row, C D (240) on the second.
    ExpectRect(cells[0], {500, 425, 100, 30});
    ExpectRect(cells[1], {610, 415, 120, 40});
    ExpectRect(cells[2], {500, 391, 80, 20});
    ExpectRect(cells[3], {590, 381, 150, 30});
    EXPECT_FLOAT_EQ(f->preferredHeight(), 5 + 40 + 4 + 30 + 5);
    // No row can be narrower than its widest child, D with 150, plus the padding on both sides.
    EXPECT_FLOAT_EQ(f->minWidth(), 150 + 20);

    // Centred: each row in the width, the block in the height, a child in its row.
    f->SetChildAlignment(TextAnchor::MiddleCenter);
    world.Step(0.02f);
    // The first row is 230 of 280 wide, so it moves 25 to the right. Both rows are 74 of 190 high,
    // so the block starts 58 below the padding, at 397, and A is centred in its row of 40.
    ExpectRect(cells[0], {525, 362, 100, 30});
    ExpectRect(cells[2], {520, 328, 80, 20});

    // Switched off it moves nothing; on again it lays the rows out again.
    f->SetEnabled(false);
    Rect(cells[0])->SetAnchoredPosition({7, -7});
    world.Step(0.02f);
    EXPECT_FLOAT_EQ(Rect(cells[0])->anchoredPosition().x, 7);
    f->SetEnabled(true);
    world.Step(0.02f);
    ExpectRect(cells[0], {525, 362, 100, 30});
}

TEST_F(LayoutTest, SizeFitterWrapsAGroupAndOnlyWhileEnabled) {
    GameObject* row = Ui("Row", canvas, {10, 10});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 6;
    h->childForceExpandWidth = false;
    h->childForceExpandHeight = false;
    auto* fitter = row->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::MinSize;
    GameObject* a = Ui("A", row);
    auto* ea = a->AddComponent<LayoutElement>();
    ea->SetMinWidth(20);
    ea->SetPreferredWidth(70);
    ea->SetMinHeight(25);
    GameObject* b = Ui("B", row);
    b->AddComponent<LayoutElement>()->SetPreferredWidth(40);
    world.Step(0.02f);
    // 70 + 6 + 40 across. The height uses minimum sizes, where only A has one.
    EXPECT_FLOAT_EQ(Rect(row)->rect().width, 116);
    EXPECT_FLOAT_EQ(Rect(row)->rect().height, 25);
    // The row grows around its centre, so its left edge is 58 left of 640 and its height of 25 is
    // split around 360.
    ExpectRect(a, {640 - 58, 360 + 12.5f - 25, 70, 25});

    // Switched off, the fitter drives nothing; switched on, it fits again.
    fitter->SetEnabled(false);
    // Changed while the fitter is off: the row must stay at 116 and reach 100 + 6 + 40 = 146 only
    // once the fitter is on again.
    ea->SetPreferredWidth(100);
    world.Step(0.02f);
    EXPECT_FLOAT_EQ(Rect(row)->rect().width, 116);
    fitter->SetEnabled(true);
    world.Step(0.02f);
    EXPECT_FLOAT_EQ(Rect(row)->rect().width, 146);
    // A switched-off group leaves its children where they are.
    h->SetEnabled(false);
    Rect(b)->SetSizeDelta({5, 5});
    world.Step(0.02f);
    EXPECT_FLOAT_EQ(Rect(b)->rect().width, 5);
}

TEST_F(LayoutTest, AspectFitterAndFlexibleSizes) {
    GameObject* frame = Ui("Frame", canvas, {400, 200});
    GameObject* photo = Ui("Photo", frame);
    auto* aspect = photo->AddComponent<AspectRatioFitter>();
    aspect->aspectMode = AspectRatioFitter::AspectMode::FitInParent;
    aspect->aspectRatio = 1.5f;
    GameObject* bar = Ui("Bar", canvas, {300, 20});
    auto* h = bar->AddComponent<HorizontalLayoutGroup>();
    h->childForceExpandWidth = false;
    GameObject* fixed = Ui("Fixed", bar);
    fixed->AddComponent<LayoutElement>()->SetMinWidth(60);
    GameObject* grow = Ui("Grow", bar);
    auto* eg = grow->AddComponent<LayoutElement>();
    eg->SetFlexibleWidth(1);
    world.Step(0.02f);
    // A ratio of 1.5 in a frame of 400 by 200 is limited by the height, so the photo is 300 by 200
    // and centred.
    ExpectRect(photo, {640 - 150, 260, 300, 200});
    EXPECT_FLOAT_EQ(Rect(fixed)->rect().width, 60);
    // Only this child is flexible, so it gets all that the fixed 60 leaves of 300.
    EXPECT_FLOAT_EQ(Rect(grow)->rect().width, 240);
    aspect->SetAspectMode(AspectRatioFitter::AspectMode::WidthControlsHeight);
    world.Step(0.02f);
    // Only the ratio is checked, as this mode takes the width as it finds it.
    EXPECT_FLOAT_EQ(Rect(photo)->rect().height, Rect(photo)->rect().width / 1.5f);
}

TEST_F(LayoutTest, ForcedUpdateInsideAFrameEqualsThePhase) {
    // Builds the same list twice. The heights 20, 21 and 22 differ, so children in the wrong order
    // would show.
    auto build = [&](const std::string& name) {
        GameObject* list = Ui(name, canvas, {200, 300});
        auto* v = list->AddComponent<VerticalLayoutGroup>();
        v->spacing = 3;
        for (int i = 0; i < 3; ++i) Ui("Item" + std::to_string(i), list)->AddComponent<LayoutElement>()->SetPreferredHeight(20.0f + i);
        return list;
    };
    GameObject* phased = build("Phased");
    GameObject* forced = build("Forced");
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(forced));
    // Copies taken before the step, so the loop below proves both that the phase gives the same
    // rects and that it leaves the forced list unchanged.
    std::vector<engine::Rect> immediate;
    for (int i = 0; i < 3; ++i) immediate.push_back(Rect(forced)->GetChild(i)->gameObject()->GetComponent<RectTransform>()->rect());
    world.Step(0.02f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(static_cast<RectTransform*>(Rect(phased)->GetChild(i))->rect(), immediate[static_cast<size_t>(i)]);
        EXPECT_EQ(static_cast<RectTransform*>(Rect(forced)->GetChild(i))->rect(), immediate[static_cast<size_t>(i)]);
    }
    // A child switched off leaves the list; the others close up.
    Rect(forced)->GetChild(0)->gameObject()->SetActive(false);
    world.Step(0.02f);
    // The inactive child keeps index 0, so index 1 is now the first one laid out, and its top
    // meets the top of the list.
    EXPECT_NEAR(static_cast<RectTransform*>(Rect(forced)->GetChild(1))->WorldRect().yMax(), Rect(forced)->WorldRect().yMax(), 0.01f);
}

}  // namespace
}  // namespace korv::engine
