// Reference pictures of the software renderer.

#include <gtest/gtest.h>

#include "core/Files.h"
#include "core/Log.h"
#include "core/Stream.h"
#include "engine/Resources.h"
#include "support/TempDir.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/CanvasTestSupport.h"

namespace korv::engine {
namespace {

// Points the resources root at the folder beside the reference pictures, so that sprite names such
// as "frame" and "dot" are looked up there. The root is set through static calls and outlives a
// test, which is why TearDown resets it.
class Pictures : public ::testing::Test {
protected:
    void SetUp() override { Files::SetResourcesRoot(test::PictureFixtures() + "/resources"); }
    void TearDown() override { Files::ResetForTests(); }

    // A canvas world on a small screen with a grey background camera.
    struct Scene : test::CanvasWorld {
        explicit Scene(int w, int h) {
            Screen::SetResolution(w, h);
            auto* camera = world.CreateGameObject("Camera")->AddComponent<Camera>();
            camera->clearFlags = CameraClearFlags::SolidColor;
            camera->backgroundColor = Color(0.25f, 0.25f, 0.28f, 1);
        }
        template <class G>
        G* Add(const std::string& name, GameObject* parent, Vector2 size, Vector2 at) {
            return Ui(name, parent, size, at)->AddComponent<G>();
        }
        // Each call moves the world on by one step of 0.02 before drawing, so a change made
        // between two calls has been through a step when the next frame is drawn.
        const PixelFrame& Frame() {
            world.Step(0.02f);
            return RenderFrame(world);
        }
    };
};

// The four rects are given by size and centre and do not overlap: the sliced one covers x 5 to 95
// and y 25 to 75, the tiled one lies below it, and the two filled ones are to the right. A fault
// in one kind of drawing therefore shows in its own part of the picture. The bar has no sprite and
// fills 35 of its 50 units.
TEST_F(Pictures, SlicedFilledAndTiledImages) {
    Scene s(160, 100);
    auto* sliced = s.Add<Image>("Sliced", nullptr, {90, 50}, {50, 50});
    sliced->sprite = "frame";
    sliced->type = Image::Type::Sliced;
    auto* radial = s.Add<Image>("Radial", nullptr, {40, 40}, {125, 65});
    radial->sprite = "dot";
    radial->type = Image::Type::Filled;
    radial->SetFillAmount(0.6f);
    auto* bar = s.Add<Image>("Bar", nullptr, {50, 12}, {125, 20});
    bar->color = Color(0.2f, 0.8f, 0.3f, 1);
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->SetFillAmount(0.7f);
    auto* tiled = s.Add<Image>("Tiled", nullptr, {40, 20}, {30, 10});
    tiled->sprite = "dot";
    tiled->type = Image::Type::Tiled;
    EXPECT_TRUE(test::MatchesPicture(s.Frame(), "sliced-filled"));
}

TEST_F(Pictures, ColouredRichTextWithBestFit) {
    Scene s(200, 80);
    auto* text = s.Add<Text>("Label", nullptr, {180, 60}, {100, 40});
    text->SetText("<color=#FF6040>Red</color> and <b>bold</b> text that fits");
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 8;
    text->resizeTextMaxSize = 40;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Color(0.9f, 0.9f, 1, 1);
    // Best fit must have gone below the maximum size. Otherwise the text would fit at 40 anyway
    // and the picture would show nothing of the fitting.
    EXPECT_LT(text->fittedFontSize(), 40);
    EXPECT_TRUE(test::MatchesPicture(s.Frame(), "rich-text-best-fit"));
}

TEST_F(Pictures, MaskedScrollList) {
    Scene s(140, 110);
    GameObject* view = s.Ui("View", nullptr, {120, 80}, {70, 55});
    view->AddComponent<Image>()->color = Color(0.1f, 0.1f, 0.12f, 1);
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = s.Ui("Content", view, {120, 0}, {0, 0});
    auto* contentRect = AsRect(content->transform());
    contentRect->SetAnchorMin({0, 1});
    contentRect->SetAnchorMax({1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetAnchoredPosition({0, 0});
    // The anchors stretch the content over the view's width, so a width delta of 0 means just as
    // wide as the view. The height is 30 for each item, its 26 plus the spacing of 4: 180 in a
    // view 80 high, which leaves 100 to scroll.
    contentRect->SetSizeDelta({0, 6 * 30});
    auto* layout = content->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 4;
    layout->childControlHeight = false;
    layout->childForceExpandHeight = false;
    layout->padding = {10, 10, 4, 4};
    // The layout does not control heights, so each item keeps its own 26. Red rises and blue falls
    // from item to item, which lets the picture tell which items are in view.
    for (int i = 0; i < 6; ++i) {
        GameObject* item = s.Ui("Item" + std::to_string(i), content, {100, 26});
        item->AddComponent<Image>()->color = Color(0.2f + 0.13f * i, 0.4f, 0.9f - 0.12f * i, 1);
    }
    scroll->content = contentRect;
    scroll->viewport = AsRect(view->transform());
    // The scroll position is set on a world that has been stepped once with content and viewport
    // in place; Frame() steps it again before drawing. At 0.5 the content is halfway, 50 of the
    // 100 units, so the mask has items to cut at the view's edges.
    s.world.Step(0.02f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_TRUE(test::MatchesPicture(s.Frame(), "masked-scroll-list"));
}

TEST_F(Pictures, CubesUnderATiltedPerspectiveCamera) {
    World world;
    Screen::SetResolution(160, 120);
    GameObject* eye = world.CreateGameObject("Camera");
    auto* camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.1f, 0.12f, 0.2f, 1);
    eye->transform()->SetPosition({0, 2.5f, -4.5f});
    eye->transform()->LookAt({0, 0, 0});
    GameObject* sun = world.CreateGameObject("Sun");
    sun->AddComponent<Light>()->intensity = 0.9f;
    sun->transform()->SetEulerAngles({50, -30, 0});
    const Color colours[3] = {{0.9f, 0.3f, 0.2f, 1}, {0.3f, 0.8f, 0.3f, 1}, {0.3f, 0.4f, 0.95f, 1}};
    // The renderers are handed raw pointers, so this vector owns the materials and has to live
    // until the frame is drawn. Holding them by unique_ptr keeps their addresses unchanged when
    // the vector grows.
    std::vector<std::unique_ptr<Material>> materials;
    for (int i = 0; i < 3; ++i) {
        GameObject* cube = world.CreateGameObject("Cube" + std::to_string(i));
        cube->AddComponent<MeshFilter>()->sharedMesh = Mesh::Cube();
        materials.push_back(std::make_unique<Material>());
        materials.back()->SetColor(colours[i]);
        cube->AddComponent<MeshRenderer>()->SetSharedMaterial(materials.back().get());
        // The cubes stand at x -2, 0 and 2, each one unit farther back and turned 30 degrees more
        // than the one before, so the picture covers perspective, depth and shading at several
        // angles.
        cube->transform()->SetPosition({-2.0f + 2.0f * i, 0, static_cast<float>(i)});
        cube->transform()->SetEulerAngles({0, 30.0f * i, 0});
    }
    world.Step(0.02f);
    EXPECT_TRUE(test::MatchesPicture(RenderFrame(world), "cubes"));
}

TEST_F(Pictures, GroupAlphaHalf) {
    Scene s(120, 80);
    GameObject* group = s.Ui("Group", nullptr, {100, 60}, {60, 40});
    group->AddComponent<CanvasGroup>()->alpha = 0.5f;
    s.Add<Image>("Back", group, {60, 40}, {35, 30})->color = Color(1, 0.8f, 0.1f, 1);
    s.Add<Image>("Front", group, {60, 40}, {65, 30})->color = Color(0.1f, 0.6f, 1, 1);
    auto* text = s.Add<Text>("Label", group, {100, 20}, {50, 10});
    text->SetText("half");
    text->alignment = TextAnchor::MiddleCenter;
    const PixelFrame& frame = s.Frame();
    // Each graphic is drawn at half its alpha: the front image's colour half over the one beneath.
    const Color32 front = frame.GetPixel(90, 30);
    // The back image ends at x 75, so at x 90 only the camera's grey lies beneath the front image.
    // Its blue is 0.28 * 255 = 71 and the front image's is 255, which at half alpha gives 163.
    EXPECT_NEAR(front.b, (255 + 71) / 2, 3);
    EXPECT_TRUE(test::MatchesPicture(frame, "group-alpha"));
}

// An image drawn with a material whose shader reads "_Steps" and "_Percent":
// four segments 4 apart over 100 units ((100 - 12) / 4 = 22 each, from x 10 on
// the screen), filled to 60: the first two whole, the third up to x 70.
TEST_F(Pictures, ASegmentedBarShowsItsSegmentsFilledThatFar) {
    Scene s(120, 80);
    auto* bar = s.Add<Image>("Bar", nullptr, {100, 10}, {60, 40});
    bar->color = Color(1, 1, 1, 1);
    Material* material = bar->SetOwnMaterial(std::make_unique<Material>(Shader::Find("UI/SegmentedBar")));
    material->SetFloat("_Steps", 4);
    material->SetFloat("_Percent", 0.6f);
    material->SetFloat("_Gap", 4);
    // Taken at x 5, left of the bar, which starts at x 10.
    const Color32 background = s.Frame().GetPixel(5, 40);
    // The segments cover x 10 to 32, 36 to 58, 62 to 84 and 88 to 110. The probes sit just inside
    // their edges, in the gaps at 34 and 60, and on both sides of the fill's end at x 70. Those at
    // 72 and 80 are in the third segment but past the fill; 95 and 109 are in the empty fourth.
    struct Probe {
        int x;
        bool lit;
    } probes[] = {{11, true}, {31, true}, {34, false}, {37, true}, {57, true}, {60, false}, {64, true}, {69, true},
                  {72, false}, {80, false}, {95, false}, {109, false}};
    const PixelFrame& frame = s.Frame();
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.x);
        EXPECT_EQ(frame.GetPixel(p.x, 40) == Color32(255, 255, 255, 255), p.lit);
        // Not being white is too weak a check for an unlit pixel: a faintly drawn gap would pass
        // it. It must equal the background exactly.
        if (!p.lit) {
            EXPECT_EQ(frame.GetPixel(p.x, 40), background);
        }
    }
    material->SetFloat("_Percent", 0);
    EXPECT_EQ(s.Frame().GetPixel(11, 40), background) << "nothing filled: nothing shown";
    // Pixel 34 was a gap while the material was set, so white there shows that the segments are
    // gone.
    bar->SetMaterial(nullptr);
    EXPECT_EQ(s.Frame().GetPixel(34, 40), Color32(255, 255, 255, 255)) << "without the material: the whole rect";
}

TEST(PictureResources, ALargePictureIsRefusedWithAClearError) {
    korv::test::TempDir dir;
    std::vector<uint8_t> png = EncodePng(PixelFrame(1, 1));
    // Bytes 16 to 19 are the width in the header chunk, big-endian, after the 8-byte signature and
    // the chunk's length and type: 0x2710 is 10000. The chunk's CRC is left as it was and no
    // longer matches, so the error expected below also requires the side to be checked before the
    // CRC is. With a height of 1 the picture has just 10000 pixels, so it is the side that is too
    // long, not the area.
    png[16] = 0, png[17] = 0, png[18] = 0x27, png[19] = 0x10;  // 10000 pixels wide
    korv::WriteAllBytes(dir.File("huge.png"), png);
    Files::SetResourcesRoot(dir.Path().string());
    World world;
    CapturingLogSink log;
    EXPECT_EQ(Resources::Load<Texture2D>("huge"), nullptr);
    EXPECT_EQ(Resources::Load<Sprite>("huge"), nullptr);
    const auto errors = log.Messages(LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("huge.png"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("over 8192 pixels a side"), std::string::npos) << errors[0];
    Files::ResetForTests();
}

}  // namespace
}  // namespace korv::engine

namespace korv::engine {
namespace {

// The older toolkit's sprites fill their rect with their colour, clipped by a
// clipping panel above them and faded by its alpha.
TEST(OldToolkitPicture, SpritesAreClippedByTheirPanel) {
    World world;
    Screen::SetResolution(100, 100);
    auto* camera = world.CreateGameObject("Camera")->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0, 0, 0, 1);
    GameObject* panelObject = world.CreateGameObject("Panel");
    panelObject->transform()->SetLocalPosition({50, 50, 0});
    auto* panel = panelObject->AddComponent<UIPanel>();
    panel->clipping = UIPanel::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, 40, 100};  // x 30..70 on screen
    GameObject* spriteObject = world.CreateGameObject("Sprite");
    // Without keeping its world position the sprite sits at the panel's origin, (50, 50) on the
    // screen, and its width of 80 covers x 10 to 90. Pixel 20 is thus inside the sprite but
    // outside the region, and black there can only come from clipping.
    spriteObject->transform()->SetParent(panelObject->transform(), false);
    auto* sprite = spriteObject->AddComponent<UISprite>();
    sprite->width = 80;
    sprite->height = 20;
    sprite->color = Color(1, 0, 0, 1);
    world.Step(0.02f);
    const PixelFrame& frame = RenderFrame(world);
    EXPECT_EQ(frame.GetPixel(50, 50), Color32(255, 0, 0, 255)) << "inside the region";
    EXPECT_EQ(frame.GetPixel(20, 50), Color32(0, 0, 0, 255)) << "clipped";
    // There is no step between this change and the next frame, so the renderer has to take the
    // panel's alpha as it is when drawing. Red becomes 255 * 0.5, about 128.
    panel->alpha = 0.5f;
    const PixelFrame& faded = RenderFrame(world);
    EXPECT_NEAR(faded.GetPixel(50, 50).r, 128, 2);
}

// The frame starts black where no camera clears it: a camera that painted the
// whole frame in one frame and only its left half in the next leaves nothing
// of the first frame on the right.
TEST(FramePicture, WhatNoCameraClearsIsBlackInEveryFrame) {
    World world;
    Screen::SetResolution(100, 50);
    auto* camera = world.CreateGameObject("Camera")->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0, 0, 1, 1);
    world.Step(0.02f);
    EXPECT_EQ(RenderFrame(world).GetPixel(90, 25), Color32(0, 0, 255, 255)) << "the whole frame cleared blue";
    // The viewport is now x 0 to 50 of 100. Pixel 90 was blue in the frame before, so black there
    // shows that nothing was carried over.
    camera->rect = {0, 0, 0.5f, 1};
    const PixelFrame& half = RenderFrame(world);
    EXPECT_EQ(half.GetPixel(10, 25), Color32(0, 0, 255, 255)) << "the camera's half";
    EXPECT_EQ(half.GetPixel(90, 25), Color32(0, 0, 0, 255)) << "the other half";
    // Pixel 10 was blue in the last frame, so this checks the same for a frame that no camera
    // draws at all.
    camera->SetEnabled(false);
    EXPECT_EQ(RenderFrame(world).GetPixel(10, 25), Color32(0, 0, 0, 255)) << "no camera";
}

}  // namespace
}  // namespace korv::engine
