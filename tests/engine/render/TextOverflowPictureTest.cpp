// A text with more lines than its box holds, as its vertical overflow setting
// says: truncated, the lines that fit are placed inside the box by the
// alignment (none above it); overflowing, all of them, out of the box.

#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/CanvasTestSupport.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace korv::engine {
namespace {

constexpr const char* kSixLines = "line 1\nline 2\nline 3\nline 4\nline 5\nline 6";

struct OverflowScene : test::CanvasWorld {
    OverflowScene() {
        Screen::SetResolution(220, 160);
        auto* camera = world.CreateGameObject("Camera")->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color(0.1f, 0.1f, 0.12f, 1);
    }
    // A dark box 90x50 with its centre at `at`, holding the six lines bottom-aligned.
    Text* Box(const std::string& name, Vector2 at, VerticalWrapMode overflow, TextAnchor alignment) {
        GameObject* box = Ui(name, nullptr, {90, 50}, at);
        box->AddComponent<Image>()->color = Color(0.25f, 0.3f, 0.4f, 1);
        auto* text = Ui("Text", box, {90, 50}, {45, 25})->AddComponent<Text>();
        text->SetText(kSixLines);
        text->fontSize = 12;
        text->color = Color(1, 1, 1, 1);
        text->alignment = alignment;
        text->verticalOverflow = overflow;
        return text;
    }
    // Pixels of the frame's rows from y0 to y1 (top down) and columns x0 to x1
    // that are lighter than the background (and the boxes): text.
    static int TextPixels(const PixelFrame& frame, int x0, int x1, int y0, int y1) {
        int marked = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) marked += frame.GetPixel(x, frame.height - 1 - y).r > 0x80 ? 1 : 0;  // rows from the bottom
        return marked;
    }
};

TEST(TextOverflowPicture, TruncatedLinesStayInTheirBoxAndOverflowingOnesLeaveIt) {
    OverflowScene s;
    // Boxes from y 30 to 80 (top down), centred at x 55 and 165.
    Text* truncated = s.Box("Truncated", {55, 105}, VerticalWrapMode::Truncate, TextAnchor::LowerLeft);
    s.Box("Overflowing", {165, 105}, VerticalWrapMode::Overflow, TextAnchor::LowerLeft);
    s.world.Step(0.02f);
    const PixelFrame& frame = RenderFrame(s.world);
    EXPECT_LT(truncated->visibleLineCount(), 6);
    EXPECT_GE(truncated->visibleLineCount(), 2);
    // Nothing of the truncated text above its box; its lines are in it, down to its bottom.
    EXPECT_EQ(OverflowScene::TextPixels(frame, 0, 110, 0, 30), 0);
    EXPECT_GT(OverflowScene::TextPixels(frame, 10, 100, 30, 55), 0);
    EXPECT_GT(OverflowScene::TextPixels(frame, 10, 100, 55, 80), 0);
    // The overflowing text climbs out of the top of its box.
    EXPECT_GT(OverflowScene::TextPixels(frame, 120, 210, 0, 30), 0);
    EXPECT_TRUE(test::MatchesPicture(frame, "text-overflow"));
}

}  // namespace
}  // namespace korv::engine
