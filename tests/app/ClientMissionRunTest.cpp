// `korvane --mission` as a process: the first sample mission's level scene
// opened through the loading screen, its battle started with the squad's
// first turn, the client check quiet while the scene is idle, and the
// picture of the board with the squad, the enemies and the barrel (the
// enemy mine hidden).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/ClientProcess.h"
#include "core/Stream.h"
#include "engine/render/Texture.h"

namespace {

namespace engine = korv::engine;

struct Colours {
    int tiles = 0, blue = 0, red = 0, brown = 0;
};

// The pixels of each kind the sample models and tiles are drawn in.
Colours CountColours(const engine::PixelFrame& frame) {
    Colours c;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const engine::Color32 p = frame.GetPixel(x, y);
            const int r = p.r, g = p.g, b = p.b;
            if (b > r + 60 && b > g + 30) ++c.blue;
            else if (r > g + 80 && r > b + 80) ++c.red;
            else if (r > b + 40 && g > b + 10 && r > g + 20) ++c.brown;
            else if (std::abs(r - g) < 15 && b > r && b - r < 30 && r >= 28 && r < 120) ++c.tiles;
        }
    return c;
}

TEST(ClientMissionRunTest, TheFirstSampleMissionStartsItsBattleAndTheClientCheckStaysQuiet) {
    korv::test::TempDir dir;
    const std::string picture = dir.File("m1.png");
    const app_test::ClientRun run = app_test::RunClient(
        {"--headless", "--mission", "1", "--bundles", std::string("file://") + KORVANE_BINARY_DIR + "/bundles",
         "--check-client", "--frames", "300", "--screenshot", picture},
        dir.File("data"));
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(run.HasLine("scene loaded: SampleChapter1_Mission1")) << run.Text();
    EXPECT_TRUE(run.HasLine("play log: [Start],Lvl=SampleChapter1_Mission1,fSave=0")) << run.Text();
    EXPECT_TRUE(run.HasLine("play log: [SetCurrentUnit](")) << run.Text();
    // A fresh battle's play log begins with its start.
    const auto first = std::find_if(run.lines.begin(), run.lines.end(),
                                    [](const std::string& l) { return l.rfind("play log: ", 0) == 0; });
    ASSERT_NE(first, run.lines.end());
    EXPECT_EQ(*first, "play log: [Start],Lvl=SampleChapter1_Mission1,fSave=0");
    EXPECT_FALSE(run.HasLine("client differs: ")) << run.Text();

    korv::FileInputStream in(picture);
    const Colours c = CountColours(engine::DecodePng(in.ReadToEnd()));
    EXPECT_GT(c.tiles, 50000) << "the board";
    EXPECT_GT(c.blue, 500) << "the squad";
    EXPECT_GT(c.red, 500) << "the enemies";
    EXPECT_GT(c.brown, 500) << "the barrel";
}

}  // namespace
