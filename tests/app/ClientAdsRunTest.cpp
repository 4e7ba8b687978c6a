// The ads, the offer wall and the cross-promotion banner in whole runs of the
// client: offline, the local wall's credits added by the game service and the
// wall opened from the main screen (tests/fixtures/lobby/ads.input); online,
// the test server's sample banners on the main screen, a tap's confirmation and
// the click's statistics post (banner.input); offline with every ad filled, the
// interstitial over the lobby's loading after a won battle (interstitial.input).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "app/ClientProcess.h"
#include "core/Stream.h"
#include "engine/render/Texture.h"

namespace {

using app_test::ClientRun;
using app_test::GameServer;
using app_test::RunClient;
using KorvaneServer::GameData::AccountData;

// The fixture's script with its pictures written into the folder.
std::string Script(const std::string& name, const korv::test::TempDir& dir) {
    std::istringstream in(korv::test::ReadTextFile(std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/lobby/" + name));
    std::string out;
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find(" screenshot ");
        // The 12 characters of " screenshot " are kept and the rest of the line is taken as the
        // file name: in "30 screenshot a.png" the match is at 2, so the name starts at 14 and
        // becomes a path in the folder. Commented lines and other commands pass unchanged.
        if (at != std::string::npos && line[0] != '#') line = line.substr(0, at + 12) + dir.File(line.substr(at + 12));
        out += line + "\n";
    }
    const std::string path = dir.File(name);
    korv::test::WriteTextFile(path, out);
    return path;
}

korv::engine::PixelFrame Picture(const std::string& file) { return korv::engine::DecodePng(korv::ReadAllBytes(file)); }

int32_t Credits(const std::string& data) {
    korv::FileInputStream in(data + "/service_account");
    // Credits are the first entry of the cash list; at() throws on an account without one instead
    // of reading past its end.
    return AccountData(in).cash.at(0);
}

TEST(ClientAdsRunTest, TheLocalWallsCreditsAreAddedAndItsButtonOpensTheWall) {
    korv::test::TempDir dir;
    const std::string data = dir.File("data");
    app_test::WriteReturningPlayer(data);
    const ClientRun run = RunClient({"--headless", "--offline", "--offerwall", "credits=25", "--input",
                                     Script("ads.input", dir), "--frames", "3000"},
                                    data);
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(run.HasLine("native dialog shown: Offer wall: credits: 0 [OK]")) << run.Text();
    // The returning player starts with 2500, so 2525 also shows that the 25 were added once and
    // not twice.
    EXPECT_EQ(Credits(data), 2525) << "the returning account, 25 up";
    EXPECT_TRUE(app_test::HasEvent(app_test::EventLog(data), "Offerwall_Open"));
    const auto credited = Picture(dir.File("ads-credited.png"));
    const auto main = Picture(dir.File("ads-main.png"));
    const auto wall = Picture(dir.File("ads-wall.png"));
    // Comparing inside EXPECT_FALSE makes a failure print the message and not pixel values.
    EXPECT_FALSE(credited.argb == main.argb) << "the rewards screen shows the credits over the main screen";
    EXPECT_FALSE(main.argb == wall.argb) << "the wall covers the main screen";
    // This asks for equality pixel by pixel, so anything on the main screen that changes between
    // the two pictures, such as an animation, would fail it even with the wall closed.
    EXPECT_TRUE(main.argb == Picture(dir.File("ads-after-wall.png")).argb) << "its OK closes it";
}

TEST(ClientAdsRunTest, TheTestServersBannersShowOnTheMainScreenAndAConfirmedClickIsPosted) {
    korv::test::TempDir dir;
    GameServer server(dir, true);
    // The server has to be up before the client gets its arguments, and it stays alive to the end
    // of the test because its printed lines are read after the run.
    ASSERT_GT(server.port, 0);
    ASSERT_FALSE(server.crosspromo.empty());
    const std::string data = dir.File("data");
    app_test::WriteReturningPlayer(data);
    std::vector<std::string> args = server.ClientArgs();
    for (const std::string& a : {std::string("--headless"), std::string("--frames"), std::string("1500"),
                                 std::string("--input"), Script("banner.input", dir), std::string("--crosspromo"),
                                 server.crosspromo})
        args.push_back(a);
    const ClientRun run = RunClient(args, data);
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(run.HasLine("open URL: https://games.example.com/ember-road")) << run.Text();
    const std::vector<std::string> printed = server.Requests();
    // The whole line is matched, so a second click or one more impression of banner 1 fails the
    // test as surely as a missing post.
    EXPECT_NE(std::find(printed.begin(), printed.end(), "crosspromo stats banner_id=1 game_id=274 clicks=1 impressions=2"),
              printed.end());
    // One picture is the base for both comparisons; they prove that the screen changed after the
    // tap and again for the next banner, not what it shows.
    const auto shown = Picture(dir.File("banner-shown.png"));
    EXPECT_FALSE(shown.argb == Picture(dir.File("banner-confirmation.png")).argb);
    EXPECT_FALSE(shown.argb == Picture(dir.File("banner-next.png")).argb) << "the next banner";
}

TEST(ClientAdsRunTest, AnInterstitialShowsOverTheLobbysLoadingAfterAWonBattle) {
    korv::test::TempDir dir;
    const std::string data = dir.File("data");
    app_test::WriteReturningPlayer(data);
    // The interstitial follows a won battle, so the seed is part of the setup: one under which the
    // autoplay loses would not lead to the ad. With the pace off the frames do not wait for real
    // time, which makes a limit of 200000 workable.
    const ClientRun run = RunClient({"--headless", "--autoplay", "--seed", "1", "--offline", "--first-scene",
                                     "BundlesLoaderScene", "--pace", "off", "--ads", "fill", "--input",
                                     Script("interstitial.input", dir), "--frames", "200000"},
                                    data, {}, std::chrono::seconds(600));
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(run.HasLine("log: ads: an interstitial shown")) << run.Text();
    // The log line proves the ad was shown, the file that the script got as far as its screenshot;
    // the picture's content is not checked.
    EXPECT_TRUE(std::filesystem::exists(dir.File("interstitial-ad.png")));
}

}  // namespace
