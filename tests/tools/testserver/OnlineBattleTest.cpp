// The battles the loopback server hosts, played over the wire by a player that
// sends both teams' commands (the client plays the AI's team itself), chosen by
// the AI on the server engine's board; the server's clock is the test's.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "core/Files.h"
#include "data/serialization/Serializer.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "protocol/messages/LocalBattle.h"
#include "protocol/messages/events/GameReadyEvent.h"
#include "protocol/messages/events/UnitTurnEvent.h"
#include "protocol/messages/operations/AuthorizationRequest.h"
#include "protocol/messages/operations/BattleSessionRequests.h"
#include "protocol/messages/responses/AuthorizationResponse.h"
#include "protocol/messages/responses/ReconnectGameResponse.h"
#include "protocol/messages/responses/StartGameResponse.h"
#include "rules/engine/AIUser.h"
#include "rules/engine/GameOperations.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/units/ServerUnit.h"
#include "support/HostedBattleTest.h"
#include "support/WirePlayer.h"
#include "tools/testserver/BattleHost.h"
#include "tools/testserver/ClientScript.h"

namespace korvane_online_battle_test {

using korv::test::BattleDriver;
using korv::test::WirePlayer;
using korv::testserver::BattleHost;
using korv::testserver::TestServer;
using KorvaneServer::ServerGameLogic;
using KorvaneServer::Events::EventId;
using KorvaneServer::Utils::Serializer;
namespace ops = KorvaneServer::Operations;

using korv::test::HostedBattleTest;
class OnlineBattleTest : public HostedBattleTest {
protected:
    // Signed in, mission 2 started and ready, six commands played, then every
    // connection closed by the server: the battle is held.
    void PlayThenClose(std::unique_ptr<WirePlayer>& player, uint64_t& connection) {
        player = SignedIn(&connection);
        ASSERT_EQ(ErrorOf(player->StartMission(2)), "");
        ops::ClientReadyRequest clientReady;
        ASSERT_TRUE(Answered(*player, clientReady));
        ASSERT_EQ(PlayOn(*player, connection, 6), 6);
        server->CloseAll();
        ASSERT_TRUE(player->Until([&] { return player->Closed(); }));
        ASSERT_TRUE(server->WaitUntil([&] { return server->OpenConnections() == 0; }, std::chrono::seconds(5)));
    }
    // Tells the battle's server-side AI that the current unit's turn came, `turns` times:
    // it parks a command for each, run as the server's clock allows.
    void WakeTheAi(uint64_t connection, int turns) {
        ASSERT_TRUE(host->WithBattle(connection, [&](ServerGameLogic& engine) {
            auto* ai = dynamic_cast<KorvaneServer::AIUser*>(engine.GetUsers().At(1).get());
            ASSERT_NE(ai, nullptr);
            KorvaneServer::ServerUnit* current = engine.GetCurrentUnit();
            ASSERT_NE(current, nullptr);
            auto ready = std::make_shared<KorvaneServer::Events::GameReadyEvent>();
            ready->team = current->team;
            ai->SendServerEvent(ready);
            for (int k = 0; k < turns; ++k) {
                auto turn = std::make_shared<KorvaneServer::Events::UnitTurnEvent>();
                turn->unitId = current->id;
                ai->SendServerEvent(turn);
            }
        }));
    }
};

bool HasEvent(const WirePlayer& player, EventId id) {
    for (const auto& e : player.Events())
        if (e->id == id) return true;
    return false;
}

// The answer comes before the game-ready event, which carries what the server
// engine drew; the battle is played to its end, its end events arrive, and the
// battle is dropped with its line.
TEST_F(OnlineBattleTest, AMissionIsAnsweredThenReadyThenPlayedToItsEnd) {
    struct Case {
        int32_t mission;
        int32_t wave;
    };
    for (const Case& c : {Case{1, -1}, Case{2, -1}, Case{3, 1}}) {
        SCOPED_TRACE("mission " + std::to_string(c.mission));
        uint64_t connection = 0;
        std::unique_ptr<WirePlayer> player = SignedIn(&connection);
        const size_t before = player->All().size();
        const WirePlayer::Received* answer = player->StartMission(c.mission, c.wave);
        EXPECT_EQ(ErrorOf(answer), "");
        ops::StartGameResponse response;
        Serializer::FromData(answer->table, response);
        EXPECT_EQ(response.nextEnergyCheckTime, -1);
        ASSERT_TRUE(player->Until([&] { return player->All().size() >= before + 2; }));
        EXPECT_FALSE(player->All()[before].isEvent) << "the answer first";
        ASSERT_TRUE(player->All()[before + 1].isEvent);
        const auto ready = std::dynamic_pointer_cast<KorvaneServer::Events::GameReadyEvent>(player->Events().back());
        ASSERT_NE(ready, nullptr);
        EXPECT_EQ(ready->team, 0);
        EXPECT_EQ(ready->missionId, c.mission);
        ASSERT_TRUE(host->WithBattle(connection, [&](ServerGameLogic& engine) {
            EXPECT_EQ(ready->randomNumbers, engine.randomNumbers);
            EXPECT_EQ(ready->teamsHumanity.Count(), engine.GetTeamsHumanity().Count());
            for (const auto& [team, human] : engine.GetTeamsHumanity()) EXPECT_EQ(ready->teamsHumanity.At(team), human);
            using RewardsType = KorvaneServer::QuestEvents::QuestEventManager::CalculatedRewardsType;
            const auto rewards = engine.GetCalculatedRewards(RewardsType::Challenges);
            EXPECT_EQ(ready->precalculatedChallengeRewards ? ready->precalculatedChallengeRewards->Count() : 0u,
                      rewards ? rewards->Count() : 0u);
            EXPECT_EQ(engine.SelectedWave(), c.wave);
        }));

        ops::ClientReadyRequest clientReady;
        ASSERT_TRUE(Answered(*player, clientReady));
        EXPECT_TRUE(player->Until([&] { return HasEvent(*player, EventId::UnitTurn); })) << "the first turn";
        const int played = PlayOn(*player, connection, 3000);
        EXPECT_LT(played, 3000) << "no end";
        EXPECT_EQ(host->Battles(), 0u);
        ASSERT_TRUE(player->Until([&] { return player->GameEndedWinner().has_value(); })) << "the end event";
        const std::vector<std::string> lines = host->Lines();
        const std::string battle = "battle " + std::to_string(c.mission) + " ";
        EXPECT_EQ(LinesStarting(battle + "started").front(), battle + "started mission " + std::to_string(c.mission));
        EXPECT_EQ(LinesStarting(battle + "command ClientReady").size(), 1u);
        EXPECT_EQ(static_cast<int>(LinesStarting(battle + "command").size()), played + 1);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), battle + "ended winner " + std::to_string(*player->GameEndedWinner()));
    }
}

// Bounds: an unknown mission, a PvP start (the unscripted answer, no battle), a
// second StartGame replacing the first, and a ninth battle refused.
TEST_F(OnlineBattleTest, StartsAreBounded) {
    uint64_t first = 0;
    std::unique_ptr<WirePlayer> player = SignedIn(&first);
    EXPECT_EQ(ErrorOf(player->StartMission(987654)), "unknown mission");
    const WirePlayer::Received* pvp = player->StartMission(1, -1, true);
    ASSERT_NE(pvp, nullptr);
    EXPECT_EQ(pvp->table.Count(), 2u) << "the server time and the UID only";
    EXPECT_EQ(host->Battles(), 0u);
    EXPECT_TRUE(host->Lines().empty());

    EXPECT_EQ(ErrorOf(player->StartMission(1)), "");
    EXPECT_EQ(ErrorOf(player->StartMission(1)), "");
    EXPECT_EQ(host->Lines(), (std::vector<std::string>{"battle 1 started mission 1",
                                                       "battle 1 dropped: replaced by a new StartGame",
                                                       "battle 2 started mission 1"}));
    EXPECT_EQ(host->Battles(), 1u);

    std::vector<std::unique_ptr<WirePlayer>> others;
    for (size_t k = 1; k < BattleHost::kMaxBattles; ++k) {
        others.push_back(SignedIn());
        EXPECT_EQ(ErrorOf(others.back()->StartMission(1)), "");
    }
    EXPECT_EQ(host->Battles(), BattleHost::kMaxBattles);
    std::unique_ptr<WirePlayer> ninth = SignedIn();
    EXPECT_EQ(ErrorOf(ninth->StartMission(1)), "too many battles");
    EXPECT_EQ(ErrorOf(player->StartMission(2)), "") << "a replacement is no new battle";
    EXPECT_EQ(host->Battles(), BattleHost::kMaxBattles);
}

// A command without a battle keeps the unscripted answer; a battle over the
// command bound is dropped with its line.
TEST_F(OnlineBattleTest, CommandsWithoutABattleAreUnscriptedAndTooManyDropIt) {
    uint64_t connection = 0;
    std::unique_ptr<WirePlayer> player = SignedIn(&connection);
    KorvaneServer::GameOperations::ReserveQteTimeRequest reserve;
    const WirePlayer::Received* unscripted = player->AnswerTo(player->Send(reserve));
    ASSERT_NE(unscripted, nullptr);
    EXPECT_EQ(unscripted->table.Count(), 2u);
    EXPECT_TRUE(host->Lines().empty());

    ASSERT_EQ(ErrorOf(player->StartMission(1)), "");
    int64_t last = 0;
    for (int32_t k = 0; k <= BattleHost::kMaxCommands; ++k) {
        ops::PlayerReadyForTurn ready;
        last = player->Send(ready);
    }
    ASSERT_NE(player->AnswerTo(last), nullptr);
    Settled();
    EXPECT_EQ(host->Battles(), 0u);
    EXPECT_EQ(host->Lines().back(), "battle 1 dropped: over 5000 commands");
    EXPECT_EQ(LinesStarting("battle 1 command PlayerReadyForTurn").size(), static_cast<size_t>(BattleHost::kMaxCommands) + 1);
}

// A closed connection's battle is held for its account for 60 s of the server's
// clock: Authorize names its mission, ReconnectGame answers its saved battle and
// the battle goes on on the new connection to its end. Without a reconnection it
// is dropped at 60 s.
TEST_F(OnlineBattleTest, AClosedConnectionsBattleIsHeldForItsReconnection) {
    uint64_t connection = 0;
    std::unique_ptr<WirePlayer> player;
    PlayThenClose(player, connection);
    if (HasFatalFailure()) return;
    int32_t turnIndex = 0;
    ASSERT_TRUE(host->WithBattle(connection, [&](ServerGameLogic& engine) { turnIndex = engine.UnitTurnIndex(); }));
    server->TickNow();
    clock += BattleHost::kHoldMillis - 1;
    server->TickNow();
    EXPECT_EQ(host->Battles(), 1u) << "held";

    uint64_t again = 0;
    auto back = std::make_unique<WirePlayer>(server->Address(), server->CaFile().string());
    ops::AuthorizationRequest authorize;
    const WirePlayer::Received* authorized = back->AnswerTo(back->Send(authorize));
    ASSERT_NE(authorized, nullptr);
    again = server->Connections().back();
    ops::AuthorizationResponse account;
    Serializer::FromData(authorized->table, account);
    ASSERT_NE(account.account, nullptr);
    EXPECT_EQ(account.account->savedMissionId, 2);

    ops::ReconnectGameRequest reconnect;
    const WirePlayer::Received* resumed = back->AnswerTo(back->Send(reconnect));
    ASSERT_NE(resumed, nullptr);
    ops::ReconnectGameResponse response;
    Serializer::FromData(resumed->table, response);
    EXPECT_FALSE(response.savedGame.empty());
    EXPECT_FALSE(response.isPvp);
    EXPECT_EQ(response.turnIndex, turnIndex);
    EXPECT_EQ(response.timeRemaining, 0);
    clock += 10;
    server->TickNow();
    EXPECT_EQ(host->Battles(), 1u) << "taken over before the 60 s";
    const size_t eventsBefore = back->Events().size();
    const int played = PlayOn(*back, again, 3000);
    EXPECT_LT(played, 3000);
    EXPECT_GT(back->Events().size(), eventsBefore) << "the events follow the new connection";
    EXPECT_EQ(host->Battles(), 0u);
    EXPECT_EQ(LinesStarting("battle 1 ended").size(), 1u);

    // Without a reconnection.
    uint64_t third = 0;
    std::unique_ptr<WirePlayer> other = SignedIn(&third);
    ASSERT_EQ(ErrorOf(other->StartMission(1)), "");
    other->Disconnect();
    ASSERT_TRUE(server->WaitUntil([&] { return server->OpenConnections() == 1; }, std::chrono::seconds(5)))
        << "the reconnected one only";
    server->TickNow();
    clock += BattleHost::kHoldMillis - 1;
    server->TickNow();
    EXPECT_EQ(host->Battles(), 1u);
    clock += 1;
    server->TickNow();
    EXPECT_EQ(host->Battles(), 0u);
    EXPECT_EQ(host->Lines().back(), "battle 2 dropped: connection closed");
}

// A client signing in again after a lost connection carries on with its scene:
// its reconnecting Authorize moves the held battle to the new connection, the
// events the battle made meanwhile follow that answer, and the battle goes on
// without a ReconnectGame.
TEST_F(OnlineBattleTest, AReconnectingAuthorizeCarriesTheHeldBattleOnOnItsNewConnection) {
    uint64_t connection = 0;
    std::unique_ptr<WirePlayer> player;
    PlayThenClose(player, connection);
    if (HasFatalFailure()) return;
    // The server's AI plays on while the connection is closed: its events wait for the connection.
    WakeTheAi(connection, 1);
    clock += BattleHost::kAiIntervalMillis;
    server->TickNow();
    ASSERT_EQ(LinesStarting("battle 1 AI command").size(), 1u);

    auto back = std::make_unique<WirePlayer>(server->Address(), server->CaFile().string());
    ops::AuthorizationRequest authorize;
    authorize.isRecconecting = true;
    ASSERT_NE(back->AnswerTo(back->Send(authorize)), nullptr);
    const uint64_t again = server->Connections().back();
    EXPECT_EQ(LinesStarting("battle 1 resumed by a reconnecting Authorize").size(), 1u);
    server->TickNow();
    EXPECT_TRUE(back->Until([&] { return !back->Events().empty(); })) << "the events made while it was closed";
    EXPECT_FALSE(back->All().front().isEvent) << "the answer first";
    const int played = PlayOn(*back, again, 3000);
    EXPECT_LT(played, 3000);
    EXPECT_EQ(host->Battles(), 0u);
    EXPECT_EQ(LinesStarting("battle 1 ended").size(), 1u);
    EXPECT_TRUE(LinesStarting("battle 1 reconnected").empty());
}

// The AI's commands run at most one per 50 ms of the server's clock, on the
// server's thread, with the battle's hooks installed only while it is stepped.
TEST_F(OnlineBattleTest, AiCommandsArePacedByTheServersClock) {
    uint64_t connection = 0;
    std::unique_ptr<WirePlayer> player = SignedIn(&connection);
    ASSERT_EQ(ErrorOf(player->StartMission(1)), "");
    ops::ClientReadyRequest clientReady;
    ASSERT_TRUE(Answered(*player, clientReady));
    WakeTheAi(connection, 3);
    const auto aiLines = [&] { return LinesStarting("battle 1 AI command").size(); };
    server->TickNow();
    clock += BattleHost::kAiIntervalMillis - 1;
    server->TickNow();
    EXPECT_EQ(aiLines(), 0u);
    clock += 1;
    server->TickNow();
    server->TickNow();
    EXPECT_EQ(aiLines(), 1u);
    clock += BattleHost::kAiIntervalMillis - 1;
    server->TickNow();
    EXPECT_EQ(aiLines(), 1u);
    clock += 1;
    server->TickNow();
    EXPECT_EQ(aiLines(), 2u);
    KorvaneServer::ILocalBattle* installed = nullptr;
    server->RunOnServerThread([&] {
        installed = KorvaneServer::LocalBattle::Set(nullptr);
        KorvaneServer::LocalBattle::Set(installed);
    });
    EXPECT_NE(installed, host.get()) << "the hooks before come back after a step";
}

// Stopping the server ends every battle.
TEST_F(OnlineBattleTest, TheServersDestructorEndsEveryBattle) {
    std::unique_ptr<WirePlayer> a = SignedIn();
    std::unique_ptr<WirePlayer> b = SignedIn();
    ASSERT_EQ(ErrorOf(a->StartMission(1)), "");
    ASSERT_EQ(ErrorOf(b->StartMission(2)), "");
    EXPECT_EQ(host->Battles(), 2u);
    server.reset();
    EXPECT_EQ(host->Battles(), 0u);
    EXPECT_EQ(LinesStarting("battle 1 dropped: server stopped").size(), 1u);
    EXPECT_EQ(LinesStarting("battle 2 dropped: server stopped").size(), 1u);
}

}  // namespace korvane_online_battle_test
