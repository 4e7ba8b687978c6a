// The client in this process against the loopback server in this process, which
// hosts its battle: a StartGame as the lobby sends it is answered, the game-ready
// event carries what the server's engine holds, the scene plays the battle to its
// end with `--autoplay` (both teams: the opponent is no person, so this client's
// AI plays it), and whenever the scene is settled after what the server sent, its
// board equals the engine's. A connection closed mid-battle is taken up again by
// the sign-in: ReconnectGame, the scene restored from the saved battle, and on to
// the end.

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/Autoplay.h"
#include "battle/GameLogic.h"
#include "battle/logic/MoveLogic.h"
#include "data/serialization/Serializer.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/responses/StartGameResponse.h"
#include "protocol/session/Logger.h"
#include "protocol/session/ServerRequest.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/mission/QuestEventManager.h"
#include "support/HostedClientRun.h"
#include "support/TempDir.h"

namespace korvane_online_client_test {

using korv::test::HostedClientRun;
using KorvaneServer::ServerGameLogic;
using KorvaneServer::ServerRequest;
using RewardsType = KorvaneServer::QuestEvents::QuestEventManager::CalculatedRewardsType;

// A battle's frames at most (mission 3 from wave 1 takes the longest).
constexpr int kBattleFrames = 200000;

// The characters of the play log a failure shows.
constexpr size_t kPlayLogEnd = 6000;

// The rewards by key as text, for a comparison that names what differs.
template <class Rewards>
std::string RewardsText(const Rewards& rewards) {
    std::string text;
    for (const auto& [key, items] : rewards) {
        text += std::to_string(key) + ":";
        for (const auto& item : items) text += KorvaneServer::Utils::Serializer::SerializableObjectToString(&item, 0) + ";";
        text += "\n";
    }
    return text;
}

class OnlineBattleClientTest : public ::testing::Test {
protected:
    void Open(int32_t seed) {
        run = std::make_unique<HostedClientRun>(dir.File("data" + std::to_string(++runs)), out);
        std::string error;
        ASSERT_TRUE(run->OpenClient({"--seed", std::to_string(seed)}, true, error)) << error;
        run->paced = true;
        ASSERT_TRUE(run->FramesUntil([&] { return run->InLobby(); }, 5000)) << out.str();
        run->paced = false;
    }
    void TearDown() override {
        run.reset();
        GameParameters::logMission = logMissionBefore;
    }

    // Sends the StartGame and frames until its game-ready event was handled: the answer
    // came first (with no error), and the session holds what the engine built.
    void StartAndCheckReady(int32_t mission, int32_t wave) {
        ServerRequest::recievedTeamsHumanity.Clear();
        ServerRequest::recievedTeam = -1;
        // The battle keeps its play log (shown when a battle fails).
        logMissionBefore = GameParameters::logMission;
        GameParameters::logMission = 1;
        std::shared_ptr<KorvaneServer::Operations::AbstractResponse> answer;
        bool readyBeforeAnswer = false;
        run->StartMission(mission, wave, [&](std::shared_ptr<KorvaneServer::Operations::AbstractResponse> r) {
            answer = std::move(r);
            readyBeforeAnswer = ServerRequest::recievedTeamsHumanity.Count() > 0;
        });
        ASSERT_TRUE(run->FramesWithin([&] { return answer && ServerRequest::recievedTeamsHumanity.Count() > 0; },
                                      std::chrono::seconds(20)))
            << out.str();
        EXPECT_FALSE(readyBeforeAnswer);
        const auto* started = dynamic_cast<const KorvaneServer::Operations::StartGameResponse*>(answer.get());
        ASSERT_NE(started, nullptr);
        EXPECT_EQ(started->errorString.value_or("<none>"), "");
        ASSERT_TRUE(ServerRequest::missionData);
        EXPECT_EQ(ServerRequest::missionData->id, mission);
        EXPECT_EQ(ServerRequest::recievedTeam, 0);
        EXPECT_TRUE(run->WithBattle([&](ServerGameLogic& engine) {
            EXPECT_EQ(ServerRequest::recievedTeamsHumanity, engine.GetTeamsHumanity());
            EXPECT_EQ(ServerRequest::randomNumbers(), engine.randomNumbers);
            EXPECT_EQ(RewardsText(ServerRequest::precalculatedChallengeRewards()),
                      RewardsText(engine.GetCalculatedRewards(RewardsType::Challenges).value_or(ServerRequest::RewardsByKey())));
            EXPECT_EQ(RewardsText(ServerRequest::calculatedCardActionRewards),
                      RewardsText(engine.GetCalculatedRewards(RewardsType::CardAction).value_or(ServerRequest::RewardsByKey())));
            EXPECT_EQ(engine.SelectedWave(), wave);
        }));
        if (wave > 0) {
            EXPECT_EQ(ServerRequest::SelectedWave(), wave);
        }
    }

    // Frames until the autoplay is done; the battle must have ended, without a fault.
    void PlayToTheEnd() {
        ASSERT_TRUE(run->FramesUntil([&] { return run->client().AutoplayDone(); }, kBattleFrames))
            << out.str() << SceneState() << ServerLines() << DifferencesText() << PlayLogEnd();
        ASSERT_FALSE(run->client().autoplay()->Failed()) << out.str() << SceneState() << ServerLines() << DifferencesText() << PlayLogEnd();
        ASSERT_TRUE(run->client().autoplay()->EndedAt());
    }

    // What the scene waits on (for a failure's message).
    static std::string SceneState() {
        const korv::client::GameLogic* battle = korv::client::GameLogic::Get();
        if (!battle) return "no battle scene\n";
        const Unit* current = battle->GetCurrentUnit();
        const LogicProcessor& queue = battle->GetLogicProcessor();
        return "scene: current unit " + (current ? std::to_string(current->id()) : std::string("none")) +
               ", waiting for a turn " + std::to_string(battle->IsWaitingForTurn()) + ", AI turn " +
               std::to_string(battle->IsAiTurn()) + ", waiting for the end turn's answer " +
               std::to_string(battle->IsWaitingEndTurnResponse()) + ", logics " + std::to_string(queue.HasLogic()) +
               ", game actions " + std::to_string(queue.HasGameActions()) + ", a logic waiting for a facing " +
               std::to_string(queue.HasLogicThatWaitingForUnitChangeDirectionEvent()) + ", delayed events " +
               std::to_string(battle->DelayedEvents().size()) + ", requests awaiting answers " +
               std::to_string(ServerRequest::PendingRequestsCount()) + LogicsText(queue) + "\n";
    }
    // The running logics (a move's state by number) and game actions, by type.
    static std::string LogicsText(const LogicProcessor& queue) {
        std::string text;
        for (const LogicProcessor::LogicPtr& logic : queue.Logics()) {
            text += std::string(", logic ") + typeid(*logic).name();
            if (const auto* move = dynamic_cast<const MoveLogic*>(logic.get()))
                text += " state " + std::to_string(static_cast<int32_t>(move->GetCurrentState()));
            text += logic->IsPaused() ? " paused" : "";
        }
        for (const auto& action : queue.GameActions()) text += std::string(", action ") + typeid(*action).name();
        return text;
    }

    // The board differences found so far (for a failure's message).
    std::string DifferencesText() const {
        std::string text = std::to_string(run->comparisons) + " comparisons, " +
                           std::to_string(run->differences.size()) + " differing\n";
        for (const std::string& difference : run->differences) text += difference + "\n";
        return text;
    }

    // The last records of the battle's play log (for a failure's message).
    static std::string PlayLogEnd(const std::string& log = KorvaneServer::Logger::Get()) {
        const size_t from = log.size() > kPlayLogEnd ? log.size() - kPlayLogEnd : 0;
        std::string text = std::string("the play log's end") + (KorvaneServer::Logger::IsActive() ? "" : " (off)") +
                           ":\n" + log.substr(from);
        for (char& c : text)
            if (c == '/') c = '\n';
        return text + "\n";
    }

    // The server's lines (for a failure's message).
    std::string ServerLines() const {
        std::string text = "the server's lines:\n";
        for (const std::string& line : run->host().Lines()) text += line + "\n";
        return text;
    }

    std::vector<std::string> HostLines(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : run->host().Lines())
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        return found;
    }

    korv::test::TempDir dir;
    int runs = 0;
    decltype(GameParameters::logMission) logMissionBefore = GameParameters::logMission;
    std::ostringstream out;
    std::unique_ptr<HostedClientRun> run;
};

struct MissionCase {
    int32_t mission;
    int32_t wave;
};

class OnlineBattleClientMissionTest : public OnlineBattleClientTest, public ::testing::WithParamInterface<MissionCase> {};

// Started, ready, played to the end, the boards equal whenever the scene settled.
TEST_P(OnlineBattleClientMissionTest, IsReadyThenPlayedToItsEndWithTheBoardsEqual) {
    const MissionCase c = GetParam();
    Open(1);
    if (HasFatalFailure()) return;
    StartAndCheckReady(c.mission, c.wave);
    if (HasFatalFailure()) return;
    run->checkBoards = true;
    PlayToTheEnd();
    if (HasFatalFailure()) return;
    EXPECT_EQ(HostLines("battle 1 started mission " + std::to_string(c.mission)).size(), 1u);
    const size_t commands = HostLines("battle 1 command ").size();
    EXPECT_GT(commands, 10u);
    EXPECT_EQ(HostLines("battle 1 ended winner ").size(), 1u) << ServerLines();
    EXPECT_EQ(run->host().Battles(), 0u);
    EXPECT_TRUE(run->differences.empty()) << DifferencesText() << PlayLogEnd(run->firstDifferenceLog);
    // The answers to the scene's state checks never had to correct it.
    EXPECT_EQ(out.str().find("SYNC_GAME"), std::string::npos) << out.str();
    // The scene settles after most answers: the boards were compared often.
    EXPECT_GT(static_cast<size_t>(run->comparisons) * 4, commands);
    std::cout << "mission " << c.mission << ": " << commands << " commands, " << run->comparisons << " comparisons, "
              << run->client().framesRun() << " frames\n";
}

// The connection closed mid-battle while a card use waited for its answer: the
// client signs in again (a reconnecting Authorize), the server carries the battle
// on on the new connection, the card use goes out again and the scene carries on
// to the end, its board equal to the server's.
TEST_F(OnlineBattleClientTest, AConnectionLostMidBattleIsCarriedOnAfterSigningInAgain) {
    Open(1);
    if (HasFatalFailure()) return;
    StartAndCheckReady(1, -1);
    if (HasFatalFailure()) return;
    run->checkBoards = true;
    ASSERT_TRUE(run->FramesUntil([&] { return HostLines("battle 1 command ").size() >= 30; }, kBattleFrames))
        << out.str() << ServerLines();
    const uint8_t useCard = static_cast<uint8_t>(KorvaneServer::Operations::OperationCodes::UseCard);
    run->server().DropNext(korv::testserver::kGameRole, useCard, 1);
    const auto useCardDropped = [&] {
        for (const korv::testserver::RecordedRequest& r : run->server().Requests())
            if (r.dropped && r.code == useCard) return true;
        return false;
    };
    ASSERT_TRUE(run->FramesUntil(useCardDropped, kBattleFrames)) << out.str() << ServerLines();
    const size_t before = HostLines("battle 1 command ").size();
    run->server().CloseAll();
    ASSERT_TRUE(run->FramesWithin([&] { return !HostLines("battle 1 resumed").empty(); }, std::chrono::seconds(60)))
        << out.str() << ServerLines();
    ASSERT_TRUE(run->FramesWithin([&] { return HostLines("battle 1 command ").size() > before; },
                                  std::chrono::seconds(20)))
        << "the card use went out again" << out.str() << ServerLines();
    EXPECT_EQ(HostLines("battle 1 command ")[before], "battle 1 command UseCard");
    PlayToTheEnd();
    if (HasFatalFailure()) return;
    EXPECT_EQ(HostLines("battle 1 ended winner ").size(), 1u) << ServerLines();
    EXPECT_TRUE(HostLines("battle 1 reconnected").empty()) << ServerLines();
    EXPECT_EQ(run->host().Battles(), 0u);
    EXPECT_TRUE(run->differences.empty()) << DifferencesText() << PlayLogEnd(run->firstDifferenceLog);
    EXPECT_EQ(out.str().find("SYNC_GAME"), std::string::npos) << out.str();
}

// The client closed mid-battle and opened again: its sign-in's record names the
// held battle's mission, ReconnectGame, the scene restored from the saved battle,
// and on to the end.
TEST_F(OnlineBattleClientTest, AClientClosedMidBattleResumesItFromTheSavedBattle) {
    Open(1);
    if (HasFatalFailure()) return;
    StartAndCheckReady(1, -1);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(run->FramesUntil([&] { return HostLines("battle 1 command ").size() >= 30; }, kBattleFrames))
        << out.str() << ServerLines();
    const uint64_t first = run->BattleConnection();
    run->CloseClient(true);
    std::string error;
    ASSERT_TRUE(run->OpenClient({"--seed", "1"}, true, error)) << error;
    run->checkBoards = true;
    ASSERT_TRUE(run->FramesWithin([&] { return !HostLines("battle 1 reconnected").empty(); }, std::chrono::seconds(60)))
        << out.str() << ServerLines();
    EXPECT_NE(run->BattleConnection(), first);
    ASSERT_NE(ServerRequest::account(), nullptr);
    EXPECT_EQ(ServerRequest::account()->savedMissionId, 1) << "the Authorize record names the held battle";
    const size_t before = HostLines("battle 1 command ").size();
    PlayToTheEnd();
    if (HasFatalFailure()) return;
    EXPECT_GT(HostLines("battle 1 command ").size(), before);
    EXPECT_EQ(HostLines("battle 1 ended winner ").size(), 1u) << ServerLines();
    EXPECT_EQ(run->host().Battles(), 0u);
    // The level scene loaded again, restored from the saved battle.
    const std::string text = out.str();
    size_t loads = 0;
    for (size_t at = text.find("scene loaded: SampleChapter1_Mission1"); at != std::string::npos;
         at = text.find("scene loaded: SampleChapter1_Mission1", at + 1))
        ++loads;
    EXPECT_EQ(loads, 2u);
    EXPECT_NE(text.find("Loading saved game"), std::string::npos) << text;
    EXPECT_TRUE(GameLogic::savedGame.empty()) << "taken by the scene";
    EXPECT_TRUE(run->differences.empty()) << run->differences.front();
    EXPECT_EQ(text.find("SYNC_GAME"), std::string::npos) << text;
}

// Missions 1 and 2, and the survival arena started at wave 1.
INSTANTIATE_TEST_SUITE_P(OnlineBattleMissions, OnlineBattleClientMissionTest,
                         ::testing::Values(MissionCase{1, -1}, MissionCase{2, -1}, MissionCase{3, 1}),
                         [](const ::testing::TestParamInfo<MissionCase>& info) {
                             return "Mission" + std::to_string(info.param.mission);
                         });

}  // namespace korvane_online_client_test
