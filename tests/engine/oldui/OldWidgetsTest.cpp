// The older toolkit's panels, spring movers, grid, widget bounds, geometry of
// sprites and textures, the root's units, the camera of a layer, and tweens.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/Screen.h"
#include "engine/oldui/OldInput.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldTweens.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasTypes.h"

namespace korv::engine {
namespace {

TEST(UIPanel, ConstrainOffsetBringsContentInsideOrCoversTheRegion) {
    World world;
    auto* panel = world.CreateGameObject("Panel")->AddComponent<UIPanel>();
    panel->baseClipRegion = {0, 0, 200, 100};  // x -100..100, y -50..50
    panel->clipOffset = {50, 0};               // x -50..150
    struct Case {
        Vector2 min, max, offset;
    };
    // Each axis is worked out on its own. Content that fits is moved fully inside, and larger
    // content is moved until it covers the region. In the third case the right edge goes from 180
    // to 150, which is -30, and the top from 70 to 50, which is -20.
    const Case cases[] = {
        {{-40, -10}, {40, 10}, {0, 0}},        // inside
        {{-80, -10}, {-20, 10}, {30, 0}},      // past the left edge
        {{100, 20}, {180, 70}, {-30, -20}},    // past the right and top edges
        {{-100, -10}, {200, 10}, {0, 0}},      // wider than the region and over both its edges
        {{0, -10}, {300, 10}, {-50, 0}},       // wider, short of the left edge: slides left to cover it
        {{-300, -10}, {100, 10}, {50, 0}},     // wider, short of the right edge
    };
    for (const Case& c : cases) {
        const Vector3 offset = panel->CalculateConstrainOffset(c.min, c.max);
        EXPECT_EQ(offset, Vector3(c.offset.x, c.offset.y, 0)) << c.min.x << ".." << c.max.x;
    }
    // Corner 0 is the bottom left and corner 2 the top right, with clipOffset already counted in.
    const auto corners = panel->worldCorners();
    EXPECT_EQ(corners[0], Vector3(-50, -50, 0));
    EXPECT_EQ(corners[2], Vector3(150, 50, 0));
}

TEST(SpringPanel, SpringsToItsTargetMovingTheClipOffsetTheOtherWay) {
    World world;
    GameObject* view = world.CreateGameObject("View");
    auto* panel = view->AddComponent<UIPanel>();
    int finished = 0;
    SpringPanel* spring = SpringPanel::Begin(view, {100, -40, 0}, 8);
    spring->onFinished.Add([&] { ++finished; });
    world.Step(0.05f);
    const Vector3 partway = view->transform()->localPosition();
    EXPECT_GT(partway.x, 0);
    EXPECT_LT(partway.x, 100);
    // The object's position and the clip offset cancel out at every step. If only one of them
    // moved, the visible window would wander with its content.
    EXPECT_EQ(panel->clipOffset, Vector2(-partway.x, -partway.y));
    // The limit of 200 steps turns a spring that never settles into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 200 && spring->enabled(); ++i) world.Step(0.05f);
    // The match is exact: a spring only nears its target, so the last step has to put the object
    // right on it before switching off.
    EXPECT_EQ(view->transform()->localPosition(), Vector3(100, -40, 0));
    EXPECT_EQ(panel->clipOffset, Vector2(-100, 40)) << "the region stays where it was";
    EXPECT_FALSE(spring->enabled());
    EXPECT_EQ(finished, 1);
    // Begin on an object that already has a spring gives back that component, enabled again, so a
    // caller may hold one it has seen before.
    EXPECT_EQ(SpringPanel::Begin(view, {0, 0, 0}, 8), spring) << "the same spring is retargeted";
    EXPECT_TRUE(spring->enabled());
}

TEST(UIGrid, LaysOutRowsAndSortsAsAsked) {
    World world;
    GameObject* root = world.CreateGameObject("Grid");
    auto* grid = root->AddComponent<UIGrid>();
    grid->cellWidth = 50;
    grid->cellHeight = 30;
    grid->maxPerLine = 2;
    // The children are numbered 0 to 3 in this order, and the checks below use these numbers.
    // Sorting changes where a child is placed, not its number.
    for (const char* name : {"c", "a", "hidden", "b"}) {
        GameObject* child = world.CreateGameObject(name);
        child->transform()->SetParent(root->transform(), false);
        if (std::string(name) == "hidden") child->SetActive(false);
    }
    grid->sorting = UIGrid::Sorting::Alphabetic;
    grid->Reposition();
    // Looks a child up by its number among the children, the inactive one included.
    auto place = [&](int child) { return root->transform()->children()[static_cast<size_t>(child)]->localPosition(); };
    // The inactive child takes no cell. If it did, the order a, b, c, hidden would still hide that
    // here, but the custom order below would put it in the second cell.
    EXPECT_EQ(place(1), Vector3(0, 0, 0));     // a
    EXPECT_EQ(place(3), Vector3(50, 0, 0));    // b
    EXPECT_EQ(place(0), Vector3(0, -30, 0));   // c, on the second row
    grid->sorting = UIGrid::Sorting::Custom;
    // Names in falling order give c, b, a.
    grid->onCustomSort = [](Transform* x, Transform* y) { return x->gameObject()->name() > y->gameObject()->name(); };
    // maxPerLine now counts down a column: c and b fill the first one, and a starts the next at x
    // 50.
    grid->arrangement = UIGrid::Arrangement::Vertical;
    grid->Reposition();
    EXPECT_EQ(place(0), Vector3(0, 0, 0));     // c
    EXPECT_EQ(place(3), Vector3(0, -30, 0));   // b
    EXPECT_EQ(place(1), Vector3(50, 0, 0));    // a, in the second column
}

TEST(UIGrid, KeepingWithinThePanelMovesItsScrollViewBackOverTheContent) {
    World world;
    GameObject* view = world.CreateGameObject("View");
    auto* panel = view->AddComponent<UIPanel>();
    panel->clipping = UIPanel::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, 100, 100};
    auto* scroll = view->AddComponent<UIScrollView>();
    // Only vertical moves are allowed, which suits the correction expected here, as it has no x
    // part.
    scroll->movement = UIScrollView::Movement::Vertical;
    GameObject* gridObject = world.CreateGameObject("Grid");
    gridObject->transform()->SetParent(view->transform(), false);
    gridObject->transform()->SetLocalPosition({0, 200, 0});  // the content sits above the region
    auto* grid = gridObject->AddComponent<UIGrid>();
    // The grid is not told which panel to use; the panel is on the view object above it.
    grid->keepWithinPanel = true;
    GameObject* cell = world.CreateGameObject("Cell");
    cell->transform()->SetParent(gridObject->transform(), false);
    auto* widget = cell->AddComponent<UISprite>();
    widget->width = widget->height = 40;
    // The correction is made within this call, with no spring and no step.
    grid->Reposition();
    // The cell spans y 180..220 in the panel's space; the region's top is 50.
    EXPECT_EQ(view->transform()->localPosition(), Vector3(0, -170, 0));
    // The clip offset takes the opposite 170, which keeps the region in its place while the
    // content moves.
    EXPECT_EQ(panel->clipOffset, Vector2(0, 170));
}

TEST(OldToolkitMath, WidgetBoundsCoverEveryActiveWidgetRelativeToAnObject) {
    World world;
    GameObject* root = world.CreateGameObject("Root");
    // Bounds are taken in the root's own space, so this offset of 10 must not show up in the
    // results.
    root->transform()->SetLocalPosition({10, 0, 0});
    auto add = [&](GameObject* parent, Vector3 at, int w, int h) {
        GameObject* o = world.CreateGameObject("W");
        o->transform()->SetParent(parent->transform(), false);
        o->transform()->SetLocalPosition(at);
        auto* widget = o->AddComponent<UIWidget>();
        widget->width = w;
        widget->height = h;
        return o;
    };
    // Covers x -10..10 and y -5..5, which gives the smallest corner of the result.
    add(root, {0, 0, 0}, 20, 10);
    // Covers x 95..105 and y 45..55, which gives the largest corner.
    GameObject* far = add(root, {100, 50, 0}, 10, 10);
    // This one would reach x 120, so a largest x of 105 proves that inactive widgets are left out.
    add(far, {0, 0, 0}, 40, 2)->SetActive(false);
    const Bounds b = OldToolkitMath::CalculateRelativeWidgetBounds(root->transform(), root->transform());
    EXPECT_EQ(b.min(), Vector3(-10, -5, 0));
    EXPECT_EQ(b.max(), Vector3(105, 55, 0));
    // The first argument sets the space and the second is the object whose widgets are measured.
    // With no widget to measure, the result has no size.
    const Bounds none = OldToolkitMath::CalculateRelativeWidgetBounds(root->transform(), world.CreateGameObject("Empty")->transform());
    EXPECT_EQ(none.size(), Vector3::zero());
}

TEST(UITweener, PlaysForwardAndBackThenStops) {
    World world;
    GameObject* o = world.CreateGameObject("Label");
    auto* label = o->AddComponent<UILabel>();
    auto* tween = o->AddComponent<TweenColor>();
    tween->from = Color(0, 0, 0, 1);
    tween->to = Color(1, 1, 1, 1);
    tween->duration = 0.4f;
    // Stopped first, so that the time counted below starts with PlayForward.
    tween->SetEnabled(false);
    int finished = 0;
    tween->onFinished.Add([&] { ++finished; });
    tween->PlayForward();
    world.Step(0.1f);
    // 0.1 of 0.4 seconds is a factor of 0.25, and the colour follows it in a straight line from 0
    // to 1.
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.25f);
    EXPECT_FLOAT_EQ(label->color.r, 0.25f);
    // Four more steps make 0.5 s, past the duration. The factor has to stop at 1 and the finish be
    // told just once.
    for (int i = 0; i < 4; ++i) world.Step(0.1f);
    EXPECT_FALSE(tween->enabled()) << "a one-way tween stops at its end";
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(label->color.r, 1);
    tween->PlayReverse();
    // The reverse starts from factor 1, so 0.2 of 0.4 seconds brings it down to 0.5.
    world.Step(0.2f);
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.5f);
    // Where the beginning lies depends on the direction: 1 when playing in reverse. The colour is
    // written at once, without a step.
    tween->ResetToBeginning();
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 1) << "the beginning of the reverse direction";
    EXPECT_FLOAT_EQ(label->color.r, 1);
}

TEST(UITweener, LoopsAndPingPongsUntilDisabled) {
    World world;
    GameObject* o = world.CreateGameObject("Sprite");
    auto* position = o->AddComponent<TweenPosition>();
    position->to = {100, 0, 0};
    position->duration = 1;
    position->style = UITweener::Style::PingPong;
    auto* scale = o->AddComponent<TweenScale>();
    scale->to = {3, 3, 3};
    scale->duration = 1;
    scale->style = UITweener::Style::Loop;
    position->PlayForward();
    scale->PlayForward();
    // A single step longer than the duration, so the part left over has to carry on instead of
    // being cut off. Ping-pong goes 0.25 back from the end, to factor 0.75 and x 75. The loop goes
    // on to factor 0.25, and 1 + 2 * 0.25 = 1.5.
    world.Step(1.25f);
    EXPECT_FLOAT_EQ(o->transform()->localPosition().x, 75) << "back from the far end";
    // Ping-pong turns the stored direction round, so this reads -1 though only PlayForward was
    // called.
    EXPECT_FLOAT_EQ(position->direction(), -1);
    EXPECT_FLOAT_EQ(o->transform()->localScale().x, 1.5f) << "round again from the start";
    EXPECT_TRUE(position->enabled());
    EXPECT_TRUE(scale->enabled());
}

TEST(OldWidgetGeometry, ASpriteFillsFromItsPivotAndASlicedOneKeepsItsBordersAtThePixelSize) {
    World world;
    Texture2D picture(64, 32);
    UIAtlas atlas;
    atlas.SetTexture(&picture);
    atlas.pixelSize = 2;
    // The sprite is the 16 x 16 pixels at 0, 0, with a border of 4 on each side.
    atlas.spriteList = {{"box", 0, 0, 16, 16, 4, 4, 4, 4}};
    auto* sprite = world.CreateGameObject("Sprite")->AddComponent<UISprite>();
    sprite->width = 100;
    sprite->height = 40;
    sprite->pivot = UIWidget::Pivot::BottomLeft;
    std::vector<Vector3> verts;
    std::vector<Vector2> uvs;
    std::vector<Color32> cols;
    sprite->FillGeometry(verts, uvs, cols);
    EXPECT_TRUE(verts.empty()) << "no atlas: drawn plain";
    sprite->atlas = &atlas;
    sprite->spriteName = "box";
    sprite->FillGeometry(verts, uvs, cols);
    ASSERT_EQ(verts.size(), 4u);
    EXPECT_EQ(verts[0], Vector3(0, 0, 0));
    EXPECT_EQ(verts[2], Vector3(100, 40, 0));
    // Sprite places count from the top of the picture and v counts from the bottom. 16 of 32 rows
    // at the top are v 0.5..1, and 16 of 64 columns are u 0..0.25.
    EXPECT_EQ(uvs[0], Vector2(0, 0.5f));
    EXPECT_EQ(uvs[2], Vector2(0.25f, 1));
    sprite->type = UISprite::Type::Sliced;
    sprite->fillCenter = false;
    // The lists still hold the four corners from before, yet 32 come out: filling replaces what is
    // there and does not add to it.
    sprite->FillGeometry(verts, uvs, cols);
    // Three by three cells without the centre are eight, with four corners each.
    ASSERT_EQ(verts.size(), 32u) << "eight cells";
    EXPECT_EQ(verts[2], Vector3(8, 8, 0)) << "the corner is 4 pixels at 2 units a pixel";
    // Filling the geometry clears the changed mark; setting a texture below raises it again.
    EXPECT_FALSE(sprite->mChanged);
    auto* texture = world.CreateGameObject("Texture")->AddComponent<UITexture>();
    texture->SetMainTexture(&picture);
    EXPECT_TRUE(texture->mChanged);
    texture->uvRect = {0, 0, 0.5f, 0.5f};
    // The size comes from the part of the picture that uvRect shows: half of 64 is 32 and half of
    // 32 is 16.
    texture->MakePixelPerfect();
    EXPECT_EQ(texture->width, 32);
    EXPECT_EQ(texture->height, 16);
    texture->FillGeometry(verts, uvs, cols);
    ASSERT_EQ(verts.size(), 4u);
    // The pivot is left at its default, the centre, so the corners run from -16, -8 to 16, 8.
    EXPECT_EQ(verts[0], Vector3(-16, -8, 0));
    EXPECT_EQ(uvs[2], Vector2(0.5f, 0.5f));
}

TEST(UIRoot, AFixedSizeRootCountsUnitsOverPixelsAndFindsTheCameraOfALayer) {
    World world;
    RegisterCanvasTypes();
    Screen::SetResolution(2400, 1080);
    auto* root = world.CreateGameObject("UI Root")->AddComponent<UIRoot>();
    // Until another scaling is chosen the root follows the screen's height, so one unit is one
    // pixel.
    EXPECT_EQ(root->activeHeight(), 1080);
    EXPECT_EQ(root->pixelSizeAdjustment(), 1);
    root->scalingStyle = UIRoot::Scaling::FixedSize;
    // The scale on the transform is written during a step, so one has to run before localScale is
    // read.
    world.Step(0.02f);
    EXPECT_EQ(root->activeHeight(), 720);
    // The two ratios are each other's inverse: 720 / 1080 units to a pixel, and 1080 / 720 = 1.5
    // pixels to a unit.
    EXPECT_FLOAT_EQ(root->pixelSizeAdjustment(), 720.0f / 1080);
    EXPECT_FLOAT_EQ(root->transform()->localScale().x, 1.5f) << "a unit is 1.5 pixels";
    root->scalingStyle = UIRoot::Scaling::PixelPerfect;
    root->maximumHeight = 900;
    // The screen's 1080 is capped by maximumHeight. No step is run, so the height is worked out on
    // the call.
    EXPECT_EQ(root->activeHeight(), 900);
    // The resolution is shared by all worlds, so it is set back to 1280 x 720.
    Screen::SetResolution(1280, 720);
    GameObject* cameraObject = world.CreateGameObject("UICamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    // Only bit 5 is set, so the camera is found for layer 5 and a search for layer 0 gives null.
    camera->cullingMask = 1 << 5;
    cameraObject->AddComponent<UICamera>();
    EXPECT_EQ(UICamera::FindCameraForLayer(5), camera);
    EXPECT_EQ(UICamera::FindCameraForLayer(0), nullptr);
}

TEST(SpringPosition, SpringsToItsTargetThenCallsItsFinishCallbacks) {
    World world;
    GameObject* o = world.CreateGameObject("Cell");
    auto* widget = o->AddComponent<UIWidget>();
    SpringPosition* spring = SpringPosition::Begin(o, {100, 0, 0}, 15);
    ASSERT_NE(spring, nullptr);
    int finished = 0;
    spring->onFinished.Add([&] { ++finished; });
    world.Step(0.1f);
    const float x = o->transform()->localPosition().x;
    // Strength times time is 15 * 0.1 = 1.5, which gives about 77.69. Stepping by whole
    // milliseconds as SpringLerp does would give about 77.94, so the tolerance tells the two ways
    // apart.
    EXPECT_NEAR(x, 100 * (1 - std::exp(-1.5f)), 1e-3);
    for (int i = 0; i < 30 && spring->enabled(); ++i) world.Step(0.1f);
    // The match is exact, so the spring ends by setting the target itself.
    EXPECT_EQ(o->transform()->localPosition(), Vector3(100, 0, 0));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(SpringPosition::Begin(o, {0, 0, 0}, 10), spring) << "the same spring, retargeted";
    (void)widget;
}

TEST(OldToolkitMath, TheSpringStepsOnceForEachWholeMillisecondRoundedHalfToEvenAtMostASecond) {
    struct Case {
        float frame;
        int steps;
    };
    // 16.5 ms is a half, which goes to the even 16; 17.5 goes to 18.
    const Case cases[] = {{0.0164f, 16}, {0.0165f, 16}, {0.0175f, 18}, {1.5f, 1000}, {0, 0}, {-0.02f, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(OldToolkitMath::SpringMilliseconds(c.frame), c.steps) << c.frame;
        // Strength 10 moves 1 % of the remaining distance each millisecond.
        EXPECT_NEAR(OldToolkitMath::SpringLerp(0.0f, 1.0f, 10, c.frame), 1 - std::pow(0.99f, static_cast<float>(c.steps)), 1e-5) << c.frame;
        const Vector3 v = OldToolkitMath::SpringLerp(Vector3(), Vector3(100, 0, 0), 10, c.frame);
        EXPECT_NEAR(v.x, 100 * (1 - std::pow(0.99f, static_cast<float>(c.steps))), 1e-3) << c.frame;
    }
    // Strength 5000 would move 5 times the distance in one millisecond, from 3 to 23. The share
    // moved in a step is held to at most 1, so it lands on 7.
    EXPECT_EQ(OldToolkitMath::SpringLerp(3.0f, 7.0f, 5000, 0.002f), 7.0f) << "a step never passes the target";
}

TEST(OldToolkitMath, TheSpringDampeningGivesTheFramesOffsetAndShrinksTheMomentum) {
    Vector3 momentum(10, 0, 0);
    // The momentum is changed in place and the offset is returned. Over 16 ms the factor 0.991
    // leaves about 8.65 of the 10, and the offset is about 8.94.
    const Vector3 offset = OldToolkitMath::SpringDampen(momentum, 9, 0.016f);
    const float f = 1 - 0.009f, fn = std::pow(f, 16.0f);
    EXPECT_NEAR(offset.x, 10 * (fn - 1) / std::log(f) * 0.06f, 1e-4);
    EXPECT_NEAR(momentum.x, 10 * fn, 1e-4);
    Vector3 still(4, 0, 0);
    // With strength 0 the factor is 1 and its logarithm 0, so the formula above would divide by
    // zero. The plain product 4 * 10 * 0.06 = 2.4 takes its place, and the momentum stays as it
    // was.
    EXPECT_NEAR(OldToolkitMath::SpringDampen(still, 0, 0.01f).x, 4 * 10 * 0.06f, 1e-4) << "no dampening: n frames of momentum";
    EXPECT_EQ(still, Vector3(4, 0, 0));
    Vector3 capped(1, 0, 0);
    OldToolkitMath::SpringDampen(capped, 9, 1.5f);
    EXPECT_NEAR(capped.x, std::pow(f, 1000.0f), 1e-6) << "at most a second";
}

// Counts the calls of its one message.
class FinishProbe : public Behaviour {
public:
    // Finish callbacks find their method by this registered name, so "Done" here has to match the
    // string given to the callback.
    FinishProbe() { ComponentTypes::Register<FinishProbe>("Test.FinishProbe").Message("Done", &FinishProbe::Done); }
    void Done() { ++calls; }
    int calls = 0;
};

TEST(TweenAlpha, FadesItsWidgetAndCallsItsFinishCallbacksByName) {
    World world;
    GameObject* o = world.CreateGameObject("Lamp");
    auto* widget = o->AddComponent<UIWidget>();
    auto* fade = o->AddComponent<TweenAlpha>();
    fade->from = 1;
    fade->to = 0;
    fade->duration = 0.5f;
    auto* probe = world.CreateGameObject("Listener")->AddComponent<FinishProbe>();
    fade->finishCallbacks.emplace_back(probe, "Done");
    // A name without a message makes an invalid callback, not an error. It stays in the list and
    // is passed over when the fade ends.
    fade->finishCallbacks.emplace_back(probe, "Missing");
    EXPECT_FALSE(fade->finishCallbacks[1].isValid()) << "no such message";
    // No PlayForward is needed: a tween that was just added is enabled and plays forward by
    // itself.
    world.Step(0.25f);
    EXPECT_NEAR(widget->alpha, 0.5f, 1e-5);
    EXPECT_EQ(probe->calls, 0);
    // 0.55 s is past the duration, and alpha ends at exactly 0, not below it.
    world.Step(0.3f);
    EXPECT_EQ(widget->alpha, 0);
    EXPECT_FALSE(fade->enabled());
    EXPECT_EQ(probe->calls, 1);
    // The callback stays in the list with its target gone, so the end of the reverse run meets it.
    // The probe must not be read after this.
    DestroyImmediate(probe->gameObject());
    fade->PlayReverse();
    world.Step(0.6f);
    EXPECT_EQ(widget->alpha, 1) << "a callback of a gone target is skipped";
}

// A code is exactly six hex digits in brackets, so five digits or the letters G stay plain text.
// [-] closes the innermost open colour and stays as text when none is open. Colours still open at
// the end are closed there, as with "[70372F]open".
TEST(OldLabelText, ColourCodesBecomeColourTagsAndOtherBracketsStay) {
    struct Case {
        const char* text;
        const char* drawn;
    } cases[] = {
        {"[70372F]3[-] | 80", "<color=#70372F>3</color> | 80"},
        {"[70372F]open", "<color=#70372F>open</color>"},
        {"[-] alone", "[-] alone"},
        {"[back] [12345] [GGGGGG]", "[back] [12345] [GGGGGG]"},
        {"[ff0000][00ff00]a[-]b[-]", "<color=#ff0000><color=#00ff00>a</color>b</color>"},
        {"[70372F", "[70372F"},
    };
    for (const Case& c : cases) EXPECT_EQ(UILabel::DrawnText(c.text), c.drawn) << c.text;
}

}  // namespace
}  // namespace korv::engine
