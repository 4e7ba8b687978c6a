#pragma once
// A test fixture base for the battles the loopback server hosts: the sample
// tables loaded, a server with the client's script and a battle host on the
// test's clock, players signed in over the wire, and a battle played on with
// both teams' commands chosen by the AI on the server engine's board.

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "core/Files.h"
#include "core/GameUtilsCore.h"
#include "data/serialization/Serializer.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "protocol/messages/responses/StartGameResponse.h"
#include "rules/engine/AbstractGameOperation.h"
#include "rules/engine/ServerGameLogic.h"
#include "support/WirePlayer.h"
#include "tools/testserver/BattleHost.h"
#include "tools/testserver/ClientScript.h"

namespace korv::test {

using korv::testserver::BattleHost;
using korv::testserver::TestServer;
using KorvaneServer::ServerGameLogic;

inline constexpr int64_t kStartClock = 1'000'000;
inline constexpr int32_t kHostedBattleSeed = 1;

inline korv::Bytes FakeAccountRecord() {
    std::ifstream in(std::string(KORVANE_BINARY_DIR) + "/Export/fake_account_data", std::ios::binary);
    return korv::Bytes(std::istreambuf_iterator<char>(in), {});
}

class HostedBattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        korv::Files::SetResourcesRoot(KORVANE_BINARY_DIR);
        GameDataManager::Unload();  // the sample's tables, whatever a test before left loaded
        GameDataManager::CheckDataIsLoaded();
        StartServer();
    }
    void TearDown() override {
        server.reset();
        GameDataManager::Unload();
        GameParameters::ResetForTests();
        KorvaneServer::GameData::AccountData::ResetForTests();
        korv::Files::ResetForTests();
    }
    void StartServer() {
        server = std::make_unique<TestServer>();
        korv::testserver::InstallClientScript(*server, {server->Address(), FakeAccountRecord(), "2026-01-01 00:00:00"});
        host = BattleHost::Install(*server, {std::string(KORVANE_BINARY_DIR) + "/Export", [this] { return clock.load(); }});
        // Only the server's thread draws from the shared generator: a run repeats.
        server->RunOnServerThread([this] { GameUtilsCore::Seed(seed); });
    }

    // Everything the server's thread was doing is done (an answer can arrive
    // before the bookkeeping after it).
    void Settled() { server->RunOnServerThread([] {}); }

    // A new connection, signed in; its connection number.
    std::unique_ptr<WirePlayer> SignedIn(uint64_t* connection = nullptr) {
        auto player = std::make_unique<WirePlayer>(server->Address(), server->CaFile().string());
        EXPECT_TRUE(player->Authorize());
        if (connection) *connection = server->Connections().back();
        return player;
    }

    static std::string ErrorOf(const WirePlayer::Received* answer) {
        if (!answer) return "no answer";
        KorvaneServer::Operations::StartGameResponse response;
        KorvaneServer::Utils::Serializer::FromData(answer->table, response);
        return response.errorString.value_or("<none>");
    }

    std::vector<std::string> LinesStarting(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : host->Lines())
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        return found;
    }

    // Sends the command and waits for its answer; false when it was refused or never came.
    static bool Answered(WirePlayer& player, KorvaneServer::Operations::AbstractOperation& command) {
        const WirePlayer::Received* answer = player.AnswerTo(player.Send(command));
        return answer && answer->returnCode == 0;
    }

    // What a test sees of each command PlayOn sends: on the engine's thread before
    // it goes out, and once its answer has come.
    struct PlayObserver {
        std::function<void(ServerGameLogic&, const KorvaneServer::GameOperations::AbstractGameOperation&)> beforeSend;
        std::function<void()> afterAnswer;
    };

    // Plays the connection's battle on for at most `limit` commands, both teams by
    // the AI, until the battle ended. The commands sent.
    int PlayOn(WirePlayer& player, uint64_t connection, int limit, const PlayObserver& observer = {}) {
        int sent = 0;
        for (; sent < limit; ++sent) {
            std::unique_ptr<KorvaneServer::GameOperations::AbstractGameOperation> command;
            const bool going = host->WithBattle(connection, [&](ServerGameLogic& engine) {
                command = driver.Next(engine);
                if (command && observer.beforeSend) observer.beforeSend(engine, *command);
            });
            if (!going) break;
            if (!command) {
                ADD_FAILURE() << "the battle has no current unit";
                break;
            }
            if (!Answered(player, *command)) {
                ADD_FAILURE() << "command " << sent << " was not answered";
                break;
            }
            if (observer.afterAnswer) observer.afterAnswer();
        }
        return sent;
    }

    // The shared generator's seed when the server starts.
    int32_t seed = kHostedBattleSeed;
    std::atomic<int64_t> clock{kStartClock};
    std::unique_ptr<TestServer> server;
    std::shared_ptr<BattleHost> host;
    BattleDriver driver;
};

}  // namespace korv::test
