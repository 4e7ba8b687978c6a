// The local battle's saved battle as the client keeps it: saved as each turn of
// the player's team begins and at the quit notice, so that a battle quit
// (SIGTERM here) resumes where it was; deleted at the battle's end, so that a
// finished battle is never resumed nor paid twice; and saves that the disk
// refuses (a full disk, a read-only folder) told to the player with the end of
// the battle and its reward still shown and the old files kept.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/ClientHost.h"
#include "app/ClientOptions.h"
#include "account/AccountData.h"
#include "app/ClientProcess.h"
#include "battle/GameLogic.h"
#include "core/Files.h"
#include "core/PlayerNotices.h"
#include "core/Preferences.h"
#include "core/Stream.h"
#include "engine/World.h"
#include "hud/EndGameScreenUI.h"
#include "protocol/session/ServerRequest.h"
#include "support/ToolProcess.h"

namespace {

namespace fs = std::filesystem;
using app_test::ClientRun;

constexpr const char* kSaved = "SampleChapter1_Mission1_saved_game";

std::string Bundles() { return std::string("file://") + KORVANE_BINARY_DIR + "/bundles"; }

// Seed 11 ends the first mission in about 11,500 frames, won.
std::vector<std::string> AutoplayArgs() {
    return {"--headless", "--mission", "1",      "--autoplay", "--seed",        "11",
            "--bundles",  Bundles(),   "--frames", "40000",    "--check-client"};
}

TEST(ClientSavedBattleTest, AQuitBattleResumesWhereItWasAndAFinishedOneLeavesNoSave) {
    korv::test::TempDir dir;
    const std::string data = dir.File("data");
    app_test::WriteReturningPlayer(data);
    {
        korv::test::ToolProcess client(KORVANE_CLIENT_TOOL, AutoplayArgs(),
                                       {std::string("KORVANE_DEVICE_ID=") + app_test::kDeviceId, "KORVANE_DATA=" + data},
                                       true);
        // Some commands into the battle (the player's squad has had turns), then SIGTERM.
        int commands = 0;
        while (std::optional<std::string> line = client.ReadLine(std::chrono::seconds(120)))
            if (line->find("autoplay: frame") != std::string::npos && ++commands == 12) break;
        ASSERT_EQ(commands, 12);
        client.Stop();
    }
    ASSERT_TRUE(fs::exists(data + "/" + std::string(kSaved))) << "the quit battle is saved";

    const ClientRun resumed = app_test::RunClient(AutoplayArgs(), data);
    ASSERT_EQ(resumed.exitCode, 0) << resumed.Text();
    EXPECT_TRUE(resumed.HasLine("log: Loading saved game")) << resumed.Text();
    EXPECT_TRUE(resumed.HasLine("play log: [Start],Lvl=SampleChapter1_Mission1,fSave=1")) << resumed.Text();
    EXPECT_FALSE(resumed.HasLine("client differs")) << resumed.Text();
    EXPECT_FALSE(fs::exists(data + "/" + std::string(kSaved))) << "a finished battle is not saved";
}

// The client in this process, its data folder refusing every write once the battle is under way.
class ClientSavedBattleFaultTest : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override {
        host.reset();
        unsetenv("KORVANE_DATA");
        unsetenv("KORVANE_DEVICE_ID");
        korv::Preferences::ResetForTests();
        korv::Files::ResetForTests();
        korv::PlayerNotices::ResetForTests();
    }

    korv::test::TempDir dir;
    std::ostringstream out;
    std::unique_ptr<korv::app::ClientHost> host;
};

TEST_P(ClientSavedBattleFaultTest, TheBattleEndsOnItsScreenAndTheOldFilesStay) {
    const int error = GetParam();
    const std::string data = dir.File("data");
    app_test::WriteReturningPlayer(data);
    korv::WriteAllBytes(data + "/account", korv::ReadAllBytes(std::string(KORVANE_BINARY_DIR) + "/Export/fake_account_data"));
    const korv::Bytes account = korv::ReadAllBytes(data + "/account");
    korv::MemoryStream accountStream(account);
    const int32_t creditsBefore = KorvaneServer::GameData::AccountData(accountStream).cash.at(0);
    setenv("KORVANE_DATA", data.c_str(), 1);
    setenv("KORVANE_DEVICE_ID", app_test::kDeviceId, 1);
    korv::Preferences::ResetForTests();
    korv::Files::ResetForTests();
    korv::PlayerNotices::ResetForTests();
    std::string problem;
    const auto options = korv::app::ParseClientOptions(
        {"--headless", "--mission", "1", "--autoplay", "--seed", "11", "--bundles", Bundles(), "--frames", "40000"}, problem);
    ASSERT_TRUE(options) << problem;
    host = std::make_unique<korv::app::ClientHost>(*options, KORVANE_BINARY_DIR, out);
    host->Start();
    // The content is in (its cache written) and the battle under way: from now on the folder takes no write.
    while (!(korv::client::GameLogic::Get() && korv::client::GameLogic::Get()->IsStarted()) && host->framesRun() < 2000)
        host->Frame();
    const korv::ScopedWriteFault fault(data, error);
    while (!host->AutoplayDone() && host->framesRun() < 40000) host->Frame();
    ASSERT_TRUE(host->AutoplayDone()) << out.str();
    ASSERT_FALSE(host->autoplay()->Failed()) << out.str();

    // The battle's end as a player sees it: its victory screen and its reward, and a toast of the failed save.
    EXPECT_NE(korv::engine::FindObjectOfType<KorvaneCommon::UI::NewVictoryScreenUI>(), nullptr) << out.str();
    ASSERT_NE(KorvaneServer::ServerRequest::account(), nullptr);
    EXPECT_GT(KorvaneServer::ServerRequest::account()->cash.at(0), creditsBefore) << "the reward is granted";
    const std::string text = out.str();
    EXPECT_NE(text.find("log: toast: account could not be saved; the last save is kept."), std::string::npos) << text;
    EXPECT_NE(text.find("error: account: Could not "), std::string::npos) << text;
    EXPECT_NE(text.find(std::strerror(error)), std::string::npos) << text;
    EXPECT_EQ(korv::ReadAllBytes(data + "/account"), account) << "the last good save stays";
    // Nothing half-written lies beside it.
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(data)) files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"BundleCache", "account", "analytics-events.jsonl", "prefs"}));
}

INSTANTIATE_TEST_SUITE_P(ReadOnlyOrFull, ClientSavedBattleFaultTest, ::testing::Values(EROFS, ENOSPC),
                         [](const auto& info) { return std::string(info.param == EROFS ? "ReadOnly" : "Full"); });

}  // namespace
