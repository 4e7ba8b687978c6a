// The polyline graphic: which polylines it draws, when, and how the canvas draws them.

#include <gtest/gtest.h>

#include "engine/SceneData.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasTestSupport.h"
#include "engine/ui/UIPolyline.h"

namespace {

using namespace korv::engine;

TEST(Polyline, DrawsTheIndexSetAloneOrLeavesItOutOnlyWhenToldToRedraw) {
    test::CanvasWorld w;
    auto* line = w.Ui("Paths", nullptr, {200, 200})->AddComponent<UIPolyline>();
    // Each line is vertical at an x equal to its index, so the x of its first point tells which
    // polyline it is.
    for (int i = 0; i < 4; ++i) line->AddPolyline({{static_cast<float>(i), 0}, {static_cast<float>(i), 10}});
    line->AddIndex(1);
    line->AddIndex(3);
    line->AddIndex(3);
    EXPECT_EQ(line->indices, (std::vector<int>{1, 3})) << "an index is held once";
    EXPECT_TRUE(line->DrawnPolylines().empty()) << "nothing drawn before the redraw";
    const auto firstXs = [&] {
        std::vector<float> xs;
        for (const auto& p : line->DrawnPolylines()) xs.push_back(p.front().x);
        return xs;
    };
    // Marking the vertices dirty is what takes over the current indices and mode. Until then the
    // drawn set stays as it was, whatever is added or removed.
    line->SetVerticesDirty();
    // The default mode leaves the listed indices out: of 0 to 3, without 1 and 3, there remain 0
    // and 2.
    EXPECT_EQ(firstXs(), (std::vector<float>{0, 2}));
    line->indexMode = UIPolyline::IndexMode::DrawAlone;
    line->SetVerticesDirty();
    EXPECT_EQ(firstXs(), (std::vector<float>{1, 3}));
    line->RemoveIndex(3);
    EXPECT_EQ(firstXs(), (std::vector<float>{1, 3})) << "kept until told";
    line->SetVerticesDirty();
    EXPECT_EQ(firstXs(), (std::vector<float>{1}));
    line->Clear();
    // Clearing works at once, unlike a change of the indices: the drawn lines are gone with no
    // further call.
    EXPECT_TRUE(line->DrawnPolylines().empty());
    EXPECT_TRUE(line->indices.empty());
}

TEST(Polyline, TheCanvasDrawsLinesOfItsWidthAndColourFromThePivot) {
    test::CanvasWorld w;
    GameObject* o = w.Ui("Paths", nullptr, {400, 400});
    auto* line = o->AddComponent<UIPolyline>();
    line->color = Color(1, 0, 0);
    line->lineWidth = 10;
    // From the centre (640, 360) right 100, then up 100.
    line->AddPolyline({{0, 0}, {100, 0}, {100, 100}});
    line->SetVerticesDirty();
    w.Frames(1);
    const PixelFrame& frame = RenderFrame(w.world);
    // The first point is halfway along the level part. The second is 50 up the vertical part, at x
    // 640 + 100, so it shows that the line goes on after its bend.
    const Color32 on = frame.GetPixel(690, 360), corner = frame.GetPixel(740, 410);
    EXPECT_GT(on.r, 230);
    EXPECT_LT(on.g, 25);
    EXPECT_GT(corner.r, 230);
    // A width of 10 centred on y 360 covers 355 to 365, so 367 is outside and 363 below is inside.
    EXPECT_LT(frame.GetPixel(690, 367).r, 25) << "5 pixels either side of the line";
    EXPECT_GT(frame.GetPixel(690, 363).r, 230);
    EXPECT_LT(frame.GetPixel(690, 300).r, 25);
}

TEST(Polyline, ReadsItsPolylinesFromSceneDataAndDrawsThemAsItWakes) {
    World world;
    auto source = std::make_unique<MemorySceneSource>();
    // With indexMode 1 and the index 1, only the second polyline is drawn, the one that starts at
    // (3, 4).
    source->Add("paths", nlohmann::json::parse(R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform"},
        {"type": "Canvas"}], "children": [{"name": "Paths", "components": [{"type": "RectTransform"},
        {"type": "UIPolyline", "fields": {"lineWidth": 3, "indexMode": 1, "indices": [1],
         "polylines": [[[0, 0], [1, 2]], [[3, 4], [5, 6]]]}}]}]}]})"), "paths.scene.json");
    world.sceneManager().AddSource(std::move(source));
    ASSERT_TRUE(world.sceneManager().LoadSceneNow("paths", LoadSceneMode::Single));
    auto* line = GameObject::Find("Canvas/Paths")->GetComponent<UIPolyline>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->lineWidth, 3);
    // The size is asserted because the next line indexes into the list, and going on with fewer
    // entries would read past its end.
    ASSERT_EQ(line->polylines.size(), 2u);
    EXPECT_EQ(line->polylines[0][1].y, 2);
    // Nothing here marks the graphic dirty, so the drawn line must come from the component waking
    // with its loaded fields.
    ASSERT_EQ(line->DrawnPolylines().size(), 1u);
    EXPECT_EQ(line->DrawnPolylines()[0][0].x, 3);
}

}  // namespace
