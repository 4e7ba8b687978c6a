// `korvane --autoplay`, `--seed` and `--screenshot-at`: the frames running out
// before the battle's end is a fault; the pictures of the frames asked for;
// one seed, one battle; a destination the walk does not offer taken as the
// nearest offered cell; and a tap on a board that takes none ends the run
// with the cell it aimed at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/ClientHost.h"
#include "app/ClientOptions.h"
#include "app/ClientProcess.h"
#include "battle/GameLogic.h"
#include "battle/units/Unit.h"
#include "core/Files.h"
#include "core/GameUtilsCore.h"
#include "core/Preferences.h"
#include "core/RandomSource.h"
#include "core/Stream.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/maths/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Texture.h"
#include "support/TempDir.h"

namespace {

namespace engine = korv::engine;

std::string Bundles() { return std::string("file://") + KORVANE_BINARY_DIR + "/bundles"; }

// The lines of the run that start with the prefix, in order.
std::vector<std::string> LinesStarting(const app_test::ClientRun& run, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& l : run.lines)
        if (l.rfind(prefix, 0) == 0) found.push_back(l);
    return found;
}

TEST(ClientAutoplayProcessTest, FramesRunningOutBeforeTheEndAreAFault) {
    korv::test::TempDir dir;
    const app_test::ClientRun run = app_test::RunClient(
        {"--headless", "--offline", "--mission", "1", "--autoplay", "--seed", "1", "--bundles", Bundles(), "--frames", "200"},
        dir.File("data"));
    EXPECT_EQ(run.exitCode, 1) << run.Text();
    EXPECT_TRUE(run.HasLine("error: autoplay: the battle did not end in 200 frames")) << run.Text();
}

TEST(ClientAutoplayProcessTest, WritesEachAskedFrameAndFaultsOnOneNeverReached) {
    korv::test::TempDir dir;
    const std::string early = dir.File("early.png"), late = dir.File("late.png");
    const app_test::ClientRun run = app_test::RunClient(
        {"--headless", "--mission", "1", "--bundles", Bundles(), "--frames", "150", "--screenshot-at", "2:" + early,
         "--screenshot-at", "150:" + late},
        dir.File("data"));
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_EQ(LinesStarting(run, "screenshot: "),
              (std::vector<std::string>{"screenshot: " + early, "screenshot: " + late}));
    // Frame 2 shows the loading screen, frame 150 the board: two pictures, not one written twice.
    const engine::PixelFrame a = engine::DecodePng(korv::ReadAllBytes(early));
    const engine::PixelFrame b = engine::DecodePng(korv::ReadAllBytes(late));
    ASSERT_EQ(a.width, 1280);
    ASSERT_EQ(b.width, 1280);
    EXPECT_NE(a.argb, b.argb);

    // A frame after the run's end (it ends 60 frames after its scene loads) is a picture missing.
    const app_test::ClientRun cut = app_test::RunClient(
        {"--headless", "--mission", "1", "--bundles", Bundles(), "--frames", "5000", "--until-scene",
         "SampleChapter1_Mission1", "--screenshot-at", "4000:" + dir.File("never.png")},
        dir.File("data2"));
    EXPECT_EQ(cut.exitCode, 1) << cut.Text();
    EXPECT_TRUE(cut.HasLine("error: --screenshot-at 4000:" + dir.File("never.png") + ": the run ended after")) << cut.Text();
}

TEST(ClientAutoplayProcessTest, OneSeedPlaysOneBattle) {
    korv::test::TempDir dir;
    auto play = [&](const char* seed, const std::string& folder) {
        return app_test::RunClient({"--headless", "--offline", "--mission", "1", "--autoplay", "--seed", seed,
                                    "--bundles", Bundles(), "--frames", "1500"},
                                   dir.File(folder));
    };
    const app_test::ClientRun first = play("5", "a"), second = play("5", "b");
    const std::vector<std::string> log = LinesStarting(first, "play log: ");
    ASSERT_GT(log.size(), 20u) << first.Text();
    EXPECT_EQ(log, LinesStarting(second, "play log: "));
    EXPECT_EQ(LinesStarting(first, "autoplay: "), LinesStarting(second, "autoplay: "));
    EXPECT_FALSE(LinesStarting(first, "autoplay: ").empty()) << first.Text();
}

// Mission 2, seed 6: the AI sends a unit along a diagonal link to a cell its walk's range, which
// follows the grid's sides, does not offer; the driver taps the offered cell nearest to it.
TEST(ClientAutoplayProcessTest, ADestinationTheWalkDoesNotOfferIsTakenAsTheNearestOfferedCell) {
    korv::test::TempDir dir;
    const app_test::ClientRun run = app_test::RunClient({"--headless", "--offline", "--mission", "2", "--autoplay", "--seed",
                                                         "6", "--bundles", Bundles(), "--frames", "2600"},
                                                        dir.File("data"));
    const std::vector<std::string> lines = LinesStarting(run, "autoplay: ");
    const std::string instead = "the nearest offered cell (";
    const auto taken = std::find_if(lines.begin(), lines.end(),
                                    [&](const std::string& l) { return l.find(instead) != std::string::npos; });
    ASSERT_NE(taken, lines.end()) << run.Text();
    const size_t at = taken->find(instead) + instead.size();
    const std::string cell = taken->substr(at, taken->find(')', at) - at);
    // The cell taken instead is selected and confirmed, and the battle goes on.
    ASSERT_GE(lines.end() - taken, 3) << run.Text();
    EXPECT_NE(taken[1].find("cell (" + cell + ") selected"), std::string::npos) << run.Text();
    EXPECT_NE(taken[2].find("confirmed"), std::string::npos) << run.Text();
    EXPECT_FALSE(run.HasLine("autoplay: nothing under cell")) << run.Text();
    EXPECT_TRUE(run.HasLine("error: autoplay: the battle did not end in 2600 frames")) << run.Text();
}

// The client in this process, for what a process run cannot reach.
class ClientAutoplayTest : public ::testing::Test {
protected:
    void Open(const std::vector<std::string>& extra) {
        setenv("KORVANE_DATA", dir.File("data").c_str(), 1);
        setenv("KORVANE_DEVICE_ID", app_test::kDeviceId, 1);
        ForgetTheDataFolder();
        std::vector<std::string> args = {"--headless", "--offline", "--mission", "1", "--autoplay",
                                         "--bundles", Bundles(), "--frames", "100000"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::string error;
        const auto options = korv::app::ParseClientOptions(args, error);
        ASSERT_TRUE(options) << error;
        host.reset();
        host = std::make_unique<korv::app::ClientHost>(*options, KORVANE_BINARY_DIR, out);
        host->Start();
    }
    void TearDown() override {
        host.reset();
        unsetenv("KORVANE_DATA");
        unsetenv("KORVANE_DEVICE_ID");
        ForgetTheDataFolder();
    }
    // The folder and the preferences store opened in it belong to this test's folder: the next test, in
    // this process or not, opens its own, and nothing writes into this one once it is gone.
    static void ForgetTheDataFolder() {
        korv::Preferences::ResetForTests();
        korv::Files::ResetForTests();
    }
    // Frames until the local player's unit may act; false when it never does.
    bool UntilOwnTurn(int most) {
        for (int k = 0; k < most; ++k) {
            const korv::client::GameLogic* battle = korv::client::GameLogic::Get();
            const Unit* unit = battle ? battle->GetCurrentUnit() : nullptr;
            if (battle && unit && unit->team == battle->Team() && !battle->IsWaitingForTurn() &&
                !battle->IsMissionStarting() && !battle->GetLogicProcessor().IsWorking())
                return true;
            host->Frame();
        }
        return false;
    }

    korv::test::TempDir dir;
    std::ostringstream out;
    std::unique_ptr<korv::app::ClientHost> host;
};

TEST_F(ClientAutoplayTest, SeedsTheSharedAndTheEnginesGenerators) {
    // The engine's draws after the start, for a seed.
    auto engineDraws = [&](const char* seed) {
        Open({"--seed", seed});
        std::vector<int> draws;
        for (int k = 0; k < 4; ++k) draws.push_back(engine::Random::Range(0, 1000000));
        return draws;
    };
    Open({"--seed", "41"});
    korv::SeededRandom shared(41);
    EXPECT_EQ(GameUtilsCore::Rnd().Next(), shared.Next());
    const std::vector<int> first = engineDraws("41");
    EXPECT_EQ(engineDraws("41"), first);
    EXPECT_NE(engineDraws("42"), first);
}

TEST_F(ClientAutoplayTest, PlaysTheFirstMissionToItsEndAndStopsSixtyFramesAfter) {
    // Seed 11 ends the battle in about 11,500 frames (seed 1 takes about 17,300).
    Open({"--seed", "11", "--check-client"});
    while (!host->AutoplayDone() && host->framesRun() < 40000) host->Frame();
    ASSERT_TRUE(host->AutoplayDone()) << out.str();
    ASSERT_FALSE(host->autoplay()->Failed()) << out.str();
    ASSERT_TRUE(host->autoplay()->EndedAt());
    EXPECT_EQ(host->framesRun(), *host->autoplay()->EndedAt() + korv::app::FRAMES_AFTER_SCENE);
    const std::string text = out.str();
    // The player's side walked, faced and attacked by taps (the opening hero line tapped away too),
    // and the client's board never differed.
    EXPECT_NE(text.find("the game message is tapped"), std::string::npos);
    EXPECT_NE(text.find(") selected"), std::string::npos);
    EXPECT_NE(text.find("facing confirmed"), std::string::npos);
    EXPECT_EQ(text.find("client differs"), std::string::npos) << text;
    const korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(battle->IsGameFinished() || battle->MissionEnded());
}

TEST_F(ClientAutoplayTest, WithAScriptTheRunGoesOnPastTheBattlesEndToTheLobby) {
    // The end screen's picture, its exit pressed by the script, the lobby's main screen.
    const std::string script = dir.File("end.input");
    korv::test::WriteTextFile(script, "0 wait-object NewVictoryScreen\n30 screenshot " + dir.File("end.png") +
                                          "\n31 tap-object NewVictoryScreen/Window/Exit\n33 wait-screen _MainLobbyScreen\n"
                                          "10 screenshot " + dir.File("lobby.png") + "\n");
    Open({"--seed", "11", "--check-client", "--input", script});
    while (!host->AutoplayDone() && host->framesRun() < 60000) host->Frame();
    ASSERT_TRUE(host->AutoplayDone()) << out.str();
    ASSERT_FALSE(host->autoplay()->Failed()) << out.str();
    // The battle's end did not end the run: the script's end did, 60 frames after its last line.
    ASSERT_TRUE(host->InputFinishedAt()) << out.str();
    ASSERT_TRUE(host->autoplay()->EndedAt());
    EXPECT_GT(*host->InputFinishedAt(), *host->autoplay()->EndedAt() + korv::app::FRAMES_AFTER_SCENE);
    EXPECT_EQ(host->framesRun(), *host->InputFinishedAt() + korv::app::FRAMES_AFTER_SCENE);
    EXPECT_EQ(host->autoplay()->BattlesEnded(), 1);
    EXPECT_EQ(korv::client::GameLogic::Get(), nullptr);
    const std::string text = out.str();
    const size_t ended = text.find("the battle has ended: won, reward cash(");
    const size_t end = text.find("screenshot: " + dir.File("end.png"));
    const size_t lobby = text.find("screenshot: " + dir.File("lobby.png"));
    ASSERT_NE(ended, std::string::npos) << text;
    ASSERT_NE(end, std::string::npos) << text;
    ASSERT_NE(lobby, std::string::npos) << text;
    EXPECT_LT(ended, end);
    EXPECT_LT(end, text.find("scene loaded: Lobby"));
    EXPECT_LT(text.find("scene loaded: Lobby"), lobby);
    EXPECT_EQ(text.find("client differs"), std::string::npos) << text;
    EXPECT_FALSE(engine::DecodePng(korv::ReadAllBytes(dir.File("end.png"))).argb ==
                 engine::DecodePng(korv::ReadAllBytes(dir.File("lobby.png"))).argb);
}

TEST_F(ClientAutoplayTest, ATapOnABoardThatTakesNoneEndsTheRunNamingTheCell) {
    Open({"--seed", "1"});
    ASSERT_TRUE(UntilOwnTurn(3000)) << out.str();
    // No cell takes a pick any more: the first tap the driver aims finds nothing there.
    const int cellLayers = host->world().settings().GetMask({"Cell"});
    for (engine::Collider* collider : host->world().FindObjectsOfType<engine::Collider>())
        if ((1 << collider->gameObject()->layer()) & cellLayers) collider->SetEnabled(false);
    for (int k = 0; k < 3000 && !host->AutoplayDone(); ++k) host->Frame();
    EXPECT_TRUE(host->AutoplayDone()) << out.str();
    ASSERT_NE(host->autoplay(), nullptr);
    EXPECT_TRUE(host->autoplay()->Failed());
    EXPECT_NE(out.str().find("autoplay: nothing under cell ("), std::string::npos) << out.str();
}

}  // namespace

