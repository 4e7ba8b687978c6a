// The screens on the way into a battle as a returning player sees them
// (tests/fixtures/lobby/screens.input: the main screen, the play dialog, the
// campaign map, the mission set-up and the battle's first own turn), in English
// and German, at the size the screens are laid out for, on a 4:3 screen, on a
// full HD one and on a small one, against their reference pictures: each canvas
// scales with the screen, so no screen overlaps or clips at any of them.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/ClientProcess.h"
#include "core/Stream.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/Texture.h"
#include "support/TempDir.h"

namespace {

struct Case {
    const char* language;
    const char* size;
};

class ClientScreensPicturesTest : public ::testing::TestWithParam<Case> {};

std::string Name(const Case& c) { return std::string(c.language) + "_" + c.size; }

TEST_P(ClientScreensPicturesTest, NoScreenOverlapsOrClips) {
    const Case& c = GetParam();
    korv::test::TempDir dir;
    // The script's pictures go into the test's folder.
    std::istringstream lines(korv::test::ReadTextFile(std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/lobby/screens.input"));
    std::string script, line;
    while (std::getline(lines, line)) {
        const size_t shot = line.find(" screenshot ");
        script += (shot == std::string::npos ? line : line.substr(0, shot) + " screenshot " + dir.File(line.substr(shot + 12))) + "\n";
    }
    korv::test::WriteTextFile(dir.File("screens.input"), script);
    const std::string data = dir.File("data");
    app_test::WriteReturningPlayer(data);
    const app_test::ClientRun run =
        app_test::RunClient({"--headless", "--pace", "off", "--seed", "1", "--size", c.size, "--language", c.language,
                             "--input", dir.File("screens.input"), "--frames", "20000", "--offline", "--first-scene",
                             "BundlesLoaderScene"},
                            data);
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    const std::string folder = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/app/pictures";
    for (const char* screen : {"main", "play", "map", "setup", "first-turn"}) {
        SCOPED_TRACE(screen);
        const std::string file = dir.File(std::string(screen) + ".png");
        ASSERT_TRUE(run.HasLine("screenshot: " + file)) << run.Text();
        EXPECT_TRUE(korv::engine::test::MatchesPicture(korv::engine::DecodePng(korv::ReadAllBytes(file)),
                                                       std::string(screen) + "_" + Name(c), folder));
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndSizes, ClientScreensPicturesTest,
                         testing::Values(Case{"English", "1280x720"}, Case{"German", "1280x720"}, Case{"English", "800x600"},
                                         Case{"German", "800x600"}, Case{"English", "1920x1080"}, Case{"German", "1920x1080"},
                                         Case{"English", "640x360"}, Case{"German", "640x360"}),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name = Name(info.param);
                             name[name.find('x')] = '_';
                             return name;
                         });

}  // namespace
