// The colour gradient and the canvas's gradient effect.

#include <gtest/gtest.h>

#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/CanvasTestSupport.h"
#include "engine/render/Texture.h"

namespace {

using namespace korv::engine;

// Colour and alpha keys are looked up separately, and the colour keys are passed in the wrong
// order here to show that the gradient sorts them by time.
TEST(Gradient, EvaluatesBlendedOrFixedKeysClampedToTheEnds) {
    const Gradient white;
    EXPECT_EQ(white.Evaluate(0.3f), Color::white());
    Gradient g({{Color(1, 0, 0), 0.75f}, {Color(0, 0, 1), 0.25f}}, {{1, 0}, {0, 1}});
    EXPECT_EQ(g.colorKeys().front().time, 0.25f) << "keys sorted by time";
    // At 0.5 blending is halfway from blue at 0.25 to red at 0.75, and halfway from alpha 1 to 0.
    // Fixed mode takes the first key at or after t instead: red at 0.75 and the alpha 0 at time 1.
    // Past the last key, both modes keep that key's value.
    struct Case {
        float t;
        Color blended, fixed;
    } cases[] = {{-1, Color(0, 0, 1, 1), Color(0, 0, 1, 1)},
                 {0.25f, Color(0, 0, 1, 0.75f), Color(0, 0, 1, 0)},
                 {0.5f, Color(0.5f, 0, 0.5f, 0.5f), Color(1, 0, 0, 0)},
                 {2, Color(1, 0, 0, 0), Color(1, 0, 0, 0)}};
    for (const Case& c : cases) {
        g.mode = Gradient::Mode::Blend;
        EXPECT_EQ(g.Evaluate(c.t), c.blended) << c.t;
        g.mode = Gradient::Mode::Fixed;
        EXPECT_EQ(g.Evaluate(c.t), c.fixed) << c.t;
    }
}

TEST(Gradient, ReadsFromSceneDataAndRefusesUnknownMembers) {
    Gradient g;
    FieldContext context;
    FieldCodec<Gradient>::Load(g, nlohmann::json::parse(R"({"mode": 0, "colorKeys": [{"color": "#FF0000", "time": 0},
        {"color": "#0000FF", "time": 1}], "alphaKeys": [{"alpha": 0.5, "time": 0}]})"), context);
    // The only alpha key is at time 0, and its 0.5 holds at time 1 too.
    EXPECT_EQ(g.Evaluate(1), Color(0, 0, 1, 0.5f));
    EXPECT_EQ(FieldCodec<Gradient>::Dump(g)["colorKeys"].size(), 2u);
    EXPECT_THROW(FieldCodec<Gradient>::Load(g, nlohmann::json::parse(R"({"keys": []})"), context), std::exception);
    EXPECT_THROW(FieldCodec<Gradient>::Load(g, nlohmann::json::parse(R"({"mode": 3})"), context), std::exception);
}

TEST(GradientEffect, TintsItsGraphicAlongItsAxis) {
    test::CanvasWorld w;
    GameObject* panel = w.Ui("Panel", nullptr, {200, 100});
    panel->AddComponent<Image>()->color = Color::white();
    auto* effect = panel->AddComponent<UIGradient>();
    // The sampled columns lie 5 pixels inside the edges, so the left one is at about 0.025 of the
    // gradient and still nearly pure red.
    effect->gradient = Gradient({{Color(1, 0, 0), 0}, {Color(0, 0, 1), 1}}, {{1, 0}, {1, 1}});
    w.Frames(1);
    const PixelFrame& frame = RenderFrame(w.world);
    // The panel spans x 540..740 and y 310..410 (from the lower left).
    const Color32 left = frame.GetPixel(545, 360), right = frame.GetPixel(735, 360);
    EXPECT_GT(left.r, 230);
    EXPECT_LT(left.b, 25);
    EXPECT_LT(right.r, 25);
    EXPECT_GT(right.b, 230);
    effect->direction = UIGradient::Direction::Vertical;
    // One colour key keeps the tint white, so only alpha changes: at y 315 it is 0.05, which over
    // black gives about 13 of 255.
    effect->gradient = Gradient({{Color::white(), 0}}, {{0, 0}, {1, 1}});
    w.Frames(1);
    const PixelFrame& vertical = RenderFrame(w.world);
    EXPECT_LT(vertical.GetPixel(640, 315).r, 25) << "transparent at the bottom: the black background";
    EXPECT_GT(vertical.GetPixel(640, 405).r, 230);
}

}  // namespace
