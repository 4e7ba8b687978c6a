// `korvane --input FILE` as a process on the first sample mission: a bad
// script is refused before anything runs, naming its file and line; a wait
// the frames end in, and a tap on a cell the board does not have, end the run
// as faults naming the line; a tap on a board cell on screen is played, and
// the script's picture is written after its frame.

#include <gtest/gtest.h>

#include <string>

#include "app/ClientProcess.h"
#include "core/Stream.h"
#include "engine/render/Texture.h"
#include "support/TempDir.h"

namespace client_input_test {

std::string Bundles() { return std::string("file://") + KORVANE_BINARY_DIR + "/bundles"; }

// The first mission opens with a hero line: a tap on the dialog closes it before the HUD is ready.
constexpr const char* CLOSE_OPENING_LINE = "150 tap-object HeroDialog/Next\n160 wait-hud\n";

app_test::ClientRun RunScript(korv::test::TempDir& dir, const std::string& script, int frames) {
    const std::string file = dir.File("play.input");
    korv::WriteAllBytes(file, korv::Bytes(script.begin(), script.end()));
    return app_test::RunClient({"--headless", "--mission", "1", "--seed", "1", "--bundles", Bundles(), "--frames",
                                std::to_string(frames), "--input", file},
                               dir.File("data"));
}

TEST(ClientInputTest, ABadScriptIsRefusedBeforeTheRunNamingItsLine) {
    korv::test::TempDir dir;
    const app_test::ClientRun run = RunScript(dir, "0 wait-hud\n1 tap-cell 1\n", 100);
    EXPECT_EQ(run.exitCode, 2) << run.Text();
    EXPECT_TRUE(run.HasLine("korvane: --input: " + dir.File("play.input") + ":2: tap-cell takes I J")) << run.Text();
    EXPECT_FALSE(run.HasLine("scene loaded: ")) << run.Text();
}

TEST(ClientInputTest, FramesEndingInAWaitAreAFaultNamingItsLine) {
    korv::test::TempDir dir;
    // Five frames: the loading screen, no battle yet.
    const app_test::ClientRun run = RunScript(dir, "# the battle\n\n0 wait-hud\n0 tap-cell 2 1\n", 5);
    EXPECT_EQ(run.exitCode, 1) << run.Text();
    EXPECT_TRUE(run.HasLine("input: waiting at line 3")) << run.Text();
}

TEST(ClientInputTest, ATapOnACellOffTheBoardEndsTheRunNamingItsLine) {
    korv::test::TempDir dir;
    const app_test::ClientRun run = RunScript(dir, std::string(CLOSE_OPENING_LINE) + "0 tap-cell 99 0\n", 3000);
    EXPECT_EQ(run.exitCode, 1) << run.Text();
    EXPECT_TRUE(run.HasLine("input: " + dir.File("play.input") + ":3: the board has no cell (99, 0)")) << run.Text();
}

TEST(ClientInputTest, PlaysACellTapAndWritesThePictureOfItsFrame) {
    korv::test::TempDir dir;
    const std::string picture = dir.File("turn.png");
    const app_test::ClientRun run =
        RunScript(dir, std::string(CLOSE_OPENING_LINE) + "0 tap-cell 2 1\n2 screenshot " + picture + "\n", 400);
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(run.HasLine("screenshot: " + picture)) << run.Text();
    const korv::engine::PixelFrame frame = korv::engine::DecodePng(korv::ReadAllBytes(picture));
    EXPECT_EQ(frame.width, 1280);
    EXPECT_EQ(frame.height, 720);
}

}  // namespace client_input_test
