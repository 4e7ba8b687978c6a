/*
 * Checks the scale a canvas scaler chooses for a screen and what follows from it. The first test
 * asks for the factor directly, without running a frame. The others step a world, in which the
 * scaler passes its factor to the canvas, the canvas measures the screen in units of that factor,
 * and the rects of its children come out in screen pixels. The screen's resolution is static, so a
 * test that needs a certain size sets it before the step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/SceneData.h"
#include "engine/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/CanvasTestSupport.h"

namespace korv::engine {
namespace {

using test::CanvasWorld;
using Mode = CanvasScaler::ScaleMode;
using Match = CanvasScaler::ScreenMatchMode;

TEST(CanvasScaler, GivesTheScaleOfItsModeForTheScreen) {
    struct Case {
        const char* what;
        Mode mode;
        Match match;
        // Used when matching width or height: 0 follows the width, 1 the height.
        float weight;
        float width, height;
        float expected;
    };
    // For 800x600 against 1280x720 the ratios are 0.625 in width and 0.8333 in height; expanding
    // takes the first, shrinking the second. The half way row has ratios 2 and 0.5, whose base two
    // logarithms 1 and -1 average to 0, and two to the power 0 is 1. A plain average would give
    // 1.25.
    const Case cases[] = {
        {"a constant pixel size keeps its factor", Mode::ConstantPixelSize, Match::Expand, 0, 800, 600, 1.5f},
        {"matching the width", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, 800, 600, 0.625f},
        {"matching the height", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1, 800, 600, 600.0f / 720},
        {"half way, in powers of two: twice as wide and half as high keeps 1", Mode::ScaleWithScreenSize,
         Match::MatchWidthOrHeight, 0.5f, 2560, 360, 1},
        {"a weight past 1 counts as 1", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 3, 800, 600, 600.0f / 720},
        {"expanding takes the smaller ratio (a narrower screen)", Mode::ScaleWithScreenSize, Match::Expand, 0, 800, 600, 0.625f},
        {"expanding takes the smaller ratio (a wider screen)", Mode::ScaleWithScreenSize, Match::Expand, 0, 2400, 1080, 1.5f},
        {"shrinking takes the larger ratio", Mode::ScaleWithScreenSize, Match::Shrink, 0, 800, 600, 600.0f / 720},
        {"the reference size itself", Mode::ScaleWithScreenSize, Match::Expand, 0, 1280, 720, 1},
        {"a full HD screen", Mode::ScaleWithScreenSize, Match::Expand, 0, 1920, 1080, 1.5f},
        {"a screen of no size gives 1", Mode::ScaleWithScreenSize, Match::Expand, 0, 0, 720, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CanvasWorld w;
        auto* scaler = w.canvas->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = c.mode;
        // Set for every row, although only the constant mode uses it: the row with the reference
        // size would otherwise give 1.5 instead of 1.
        scaler->scaleFactor = 1.5f;
        scaler->referenceResolution = {1280, 720};
        scaler->screenMatchMode = c.match;
        scaler->matchWidthOrHeight = c.weight;
        EXPECT_NEAR(scaler->ScaleFactorFor(c.width, c.height), c.expected, 1e-5f);
    }
    // Settings that yield no usable scale fall back to 1: a reference width of zero or NaN, and a
    // negative constant factor. This scaler sits on no object, as the calculation needs only its
    // fields and the size passed in.
    CanvasScaler bad;
    bad.uiScaleMode = Mode::ScaleWithScreenSize;
    bad.referenceResolution = {0, 720};
    EXPECT_EQ(bad.ScaleFactorFor(800, 600), 1);
    bad.referenceResolution = {NAN, 720};
    EXPECT_EQ(bad.ScaleFactorFor(800, 600), 1);
    bad.uiScaleMode = Mode::ConstantPixelSize;
    bad.scaleFactor = -2;
    EXPECT_EQ(bad.ScaleFactorFor(800, 600), 1);
}

// A canvas from scene data that scales with the screen from 1280x720: on each
// screen its corner buttons stay inside it at their reference size in canvas
// units, are drawn at the screen's scale and take the taps at their scaled places.
TEST(CanvasScaler, ACanvasLaysOutInReferenceUnitsAndIsTappedWhereItIsDrawn) {
    struct Case {
        int width, height;
        // The canvas size is the screen divided by the scale: 800 / 0.625 = 1280 and 600 / 0.625 =
        // 960, so the narrower screen gains height and loses no width.
        float scale, canvasWidth, canvasHeight;
    };
    const Case cases[] = {{1280, 720, 1, 1280, 720}, {800, 600, 0.625f, 1280, 960}, {1920, 1080, 1.5f, 1280, 720},
                          {640, 360, 0.5f, 1280, 720}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        World world;
        Screen::SetResolution(c.width, c.height);
        auto source = std::make_unique<MemorySceneSource>();
        source->Add("scaled", nlohmann::json::parse(R"({"objects": [
            {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
            {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"},
              {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1280, 720], "screenMatchMode": 1}}],
             "children": [
              {"name": "Hand", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 12], "sizeDelta": [900, 220]}},
                {"type": "Image"}, {"type": "Button"}]},
              {"name": "EndTurn", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "anchoredPosition": [-12, 12], "sizeDelta": [160, 52]}},
                {"type": "Image"}, {"type": "Button"}]}]}]})"),
                    "scaled.scene.json");
        world.sceneManager().AddSource(std::move(source));
        ASSERT_TRUE(world.sceneManager().LoadSceneNow("scaled", LoadSceneMode::Single));
        // The factor is checked after a frame has run, since the scaler applies it to the canvas
        // during the step.
        world.Step(0.02f);
        auto child = [](const std::string& name) { return GameObject::Find("Canvas/" + name); };
        auto* canvas = GameObject::Find("Canvas")->GetComponent<Canvas>();
        EXPECT_NEAR(canvas->scaleFactor, c.scale, 1e-5f);
        // rect() is in canvas units, whereas WorldRect() below is in screen pixels, hence the
        // factor c.scale in what is expected there.
        const Rect area = canvas->rectTransform()->rect();
        EXPECT_NEAR(area.width, c.canvasWidth, 0.01f);
        EXPECT_NEAR(area.height, c.canvasHeight, 0.01f);
        const Rect hand = AsRect(child("Hand")->transform())->WorldRect();
        // Centred: (1280 - 900) / 2 = 190 units from the left, which is 118.75 pixels at a scale
        // of 0.625.
        EXPECT_NEAR(hand.x, (c.canvasWidth - 900) / 2 * c.scale, 0.01f);
        EXPECT_NEAR(hand.y, 12 * c.scale, 0.01f);
        EXPECT_NEAR(hand.width, 900 * c.scale, 0.01f);
        EXPECT_NEAR(hand.height, 220 * c.scale, 0.01f);
        const Rect endTurn = AsRect(child("EndTurn")->transform())->WorldRect();
        EXPECT_NEAR(endTurn.xMax(), static_cast<float>(c.width) - 12 * c.scale, 0.01f);
        // In canvas units the hand ends at 190 + 900 = 1090 and the other button starts at 1280 -
        // 12 - 160 = 1108, so a tap can hit only one of them.
        EXPECT_LE(hand.xMax(), endTurn.x);

        std::vector<std::string> clicks;
        // The name is captured by value, because the loop variable is gone by the time a click
        // arrives.
        for (const char* name : {"Hand", "EndTurn"})
            child(name)->GetComponent<Button>()->onClick.AddListener([&clicks, name] { clicks.push_back(name); });
        // The clicks are only queued here and take effect in the steps below. They aim at the
        // scaled rects, in pixels, and the order of the log shows that each reached its own
        // button.
        world.Service<InputState>().queue.Click(endTurn.center());
        world.Service<InputState>().queue.Click(hand.center(), 0, 2);
        for (int i = 0; i < 6; ++i) world.Step(0.02f);
        EXPECT_EQ(clicks, (std::vector<std::string>{"EndTurn", "Hand"}));
    }
}

TEST(CanvasScaler, FollowsAResizeAndLeavesTheCanvasAtOneWhenDisabled) {
    CanvasWorld w;
    auto* scaler = w.canvas->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = Mode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    scaler->screenMatchMode = Match::Expand;
    auto* canvas = w.canvas->GetComponent<Canvas>();
    w.Frames(1);
    EXPECT_EQ(canvas->scaleFactor, 1);
    // Half the reference size in both directions gives exactly 0.5, and the canvas stays 1280
    // units wide.
    Screen::SetResolution(640, 360);
    w.Frames(1);
    EXPECT_EQ(canvas->scaleFactor, 0.5f);
    EXPECT_NEAR(canvas->rectTransform()->rect().width, 1280, 0.01f);
    // A disabled scaler must not leave its last factor behind: the canvas returns to 1 and is as
    // wide as the screen, 640.
    scaler->SetEnabled(false);
    w.Frames(1);
    EXPECT_EQ(canvas->scaleFactor, 1);
    EXPECT_NEAR(canvas->rectTransform()->rect().width, 640, 0.01f);
}

}  // namespace
}  // namespace korv::engine
