// Battles per second of mission 1, both teams played by the AI from seed 1: over
// the wire against the loopback server's battle host (each command sent, its
// answer waited for), and in process on an engine built the same way (the
// offline path's). Goal: online at least 0.8x the battles per second in process.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "account/AccountData.h"
#include "core/Files.h"
#include "core/GameUtilsCore.h"
#include "data/serialization/Serializer.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/MissionsDB.h"
#include "protocol/messages/LocalBattle.h"
#include "protocol/messages/operations/BattleSessionRequests.h"
#include "rules/engine/AbstractUser.h"
#include "rules/engine/GameOperations.h"
#include "rules/engine/MissionBattle.h"
#include "rules/engine/ServerGameLogic.h"
#include "tests/support/WirePlayer.h"
#include "tools/testserver/BattleHost.h"
#include "tools/testserver/ClientScript.h"

namespace {

// Two benchmarks play the same kind of battle to its end, one battle per iteration, with a
// BattleDriver choosing each command from the engine's current state. Both load the tables through
// one helper, seed the random generator with 1 before each battle and count commands against one
// cap. The wire run keeps one server, sign-in and connection for all its iterations and starts the
// mission again on it. The in-process run reads its files once, then builds a new player and
// engine per iteration and puts each command through the serializer before executing it, so the
// two differ mainly in transport and hosting.
constexpr int32_t kHostedMission = 1;
constexpr int kHostedBattleCommands = 3000;  // a battle that goes on longer stops the benchmark

// A file that cannot be opened yields empty bytes, not an error, because the stream iterator is
// then at its end from the start.
korv::Bytes HostedBattleFile(const std::string& name) {
    std::ifstream in(std::string(KORVANE_BINARY_DIR) + "/Export/" + name, std::ios::binary);
    return korv::Bytes(std::istreambuf_iterator<char>(in), {});
}

// The tables loaded afresh: a benchmark run before may have cleared or refilled some of them.
bool LoadHostedBattleTables(benchmark::State& state) {
    korv::Files::SetResourcesRoot(KORVANE_BINARY_DIR);
    GameDataManager::ResetForTests();
    GameDataManager::CheckDataIsLoaded();
    if (!GameDataManager::LastLoadError().empty()) {
        // SkipWithError only marks the run as failed and does not leave the function, so false
        // tells the caller to return before its timed loop.
        state.SkipWithError(GameDataManager::LastLoadError().c_str());
        return false;
    }
    // The in-process benchmark dereferences the result of MissionsDB::Get without a test of its
    // own and relies on this check.
    if (!KorvaneServer::GameData::MissionsDB::TryGet(kHostedMission)) {
        state.SkipWithError("the sample data has no mission 1");
        return false;
    }
    return true;
}

void BM_HostedBattleOverTheWire(benchmark::State& state) {
    if (!LoadHostedBattleTables(state)) return;
    korv::testserver::TestServer server;
    korv::testserver::InstallClientScript(server, {server.Address(), HostedBattleFile("fake_account_data"),
                                                   "2026-01-01 00:00:00"});
    // The host handle and the player are declared after the server, so they are destroyed before
    // it.
    auto host = korv::testserver::BattleHost::Install(server, {std::string(KORVANE_BINARY_DIR) + "/Export"});
    korv::test::WirePlayer player(server.Address(), server.CaFile().string());
    if (!player.Authorize()) return state.SkipWithError("no Authorize answer");
    // Read once Authorize has been answered, so the player's connection is there to be found; the
    // id then tells WithBattle whose battle to open.
    const uint64_t connection = server.Connections().back();
    for (auto _ : state) {
        // The seed is set by a job on the server's thread before the mission starts; the
        // in-process run seeds on its own thread.
        server.RunOnServerThread([] { GameUtilsCore::Seed(1); });
        if (!player.StartMission(kHostedMission)) return state.SkipWithError("no StartGame answer");
        KorvaneServer::Operations::ClientReadyRequest ready;
        if (!player.AnswerTo(player.Send(ready))) return state.SkipWithError("no ClientReady answer");
        korv::test::BattleDriver driver;
        int sent = 0;
        for (; sent < kHostedBattleCommands; ++sent) {
            std::unique_ptr<KorvaneServer::GameOperations::AbstractGameOperation> command;
            // The driver looks straight into the hosted engine, so only the chosen command and its
            // answer cross the wire. A false result means there is no battle left to play and ends
            // the loop normally, while true with a null command counts as a failure below.
            if (!host->WithBattle(connection, [&](KorvaneServer::ServerGameLogic& e) { command = driver.Next(e); }))
                break;
            if (!command || !player.AnswerTo(player.Send(*command))) return state.SkipWithError("a command failed");
        }
        if (sent == kHostedBattleCommands) return state.SkipWithError("the battle did not end");
    }
}
BENCHMARK(BM_HostedBattleOverTheWire)->Unit(benchmark::kMillisecond);

// The in-process player: the account the server's player signs in with, playing as it starts.
class InProcessPlayer : public KorvaneServer::AbstractUser {
public:
    // Each battle gets its own account decoded from the record, so changes made by one battle do
    // not reach the next. The fields set afterwards replace what the record holds: no mates, the
    // armor the wire player uses, and mission 1 as the saved one.
    explicit InProcessPlayer(const korv::Bytes& record) {
        korv::MemoryStream stream(record);
        account_ = std::make_unique<KorvaneServer::GameData::AccountData>(stream);
        account_->selectedMates.clear();
        account_->selectedArmor = korv::test::WirePlayer::kArmor;
        account_->savedMissionId = kHostedMission;
    }
    KorvaneServer::GameData::AccountData* GetAccountData() override { return account_.get(); }
    void SendServerEvent(std::shared_ptr<KorvaneServer::Events::AbstractEvent>) override {}
    bool IsAi() override { return false; }

private:
    std::unique_ptr<KorvaneServer::GameData::AccountData> account_;
};

// The in-process battle's hooks, as the offline session's: the client's ready starts the engine.
class InProcessBattleHooks : public KorvaneServer::ILocalBattle {
public:
    // Not owned, and dereferenced by the hooks without a null test, so it has to be set before the
    // hooks are installed.
    KorvaneServer::ServerGameLogic* engine = nullptr;
    void OnGameAborted() override { engine->AbortGame(); }
    void OnGameRestarted() override {}
    void OnArenaGameEnded() override { engine->EndArenaGame(); }
    void OnGameReady() override { engine->Start(); }
    void OnMainHeroRevived() override { engine->ReviveHero(); }
    // Nothing to do here, since the benchmark loop executes the commands on the engine itself.
    void ExecuteGameOperation(std::shared_ptr<KorvaneServer::GameOperations::AbstractGameOperation>) override {}
};

void BM_HostedBattleInProcess(benchmark::State& state) {
    if (!LoadHostedBattleTables(state)) return;
    const KorvaneServer::GameData::MissionData* mission = KorvaneServer::GameData::MissionsDB::Get(kHostedMission);
    const korv::Bytes level = HostedBattleFile(mission->sceneName);
    const korv::Bytes script = HostedBattleFile(mission->sceneName + "_events");
    const korv::Bytes record = HostedBattleFile("fake_account_data");
    for (auto _ : state) {
        GameUtilsCore::Seed(1);
        // The streams are made anew for each battle because reading moves their position; the
        // bytes under them are loaded once, outside the timed loop.
        korv::MemoryStream levelStream(level);
        korv::MemoryStream scriptStream(script);
        std::shared_ptr<KorvaneServer::ServerGameLogic> engine = KorvaneServer::BuildMissionBattle(
            mission, -1, std::make_shared<InProcessPlayer>(record),
            [](KorvaneServer::ServerGameLogic&) { return std::make_shared<KorvaneServer::LocalUser>(); },
            {levelStream, &scriptStream, nullptr});
        InProcessBattleHooks hooks;
        hooks.engine = engine.get();
        KorvaneServer::ILocalBattle* before = KorvaneServer::LocalBattle::Set(&hooks);
        KorvaneServer::Operations::ClientReadyRequest ready;
        // The hooks must be installed by now, because the engine is started through OnGameReady.
        ready.Execute(*engine);
        korv::test::BattleDriver driver;
        int sent = 0;
        for (; sent < kHostedBattleCommands && !engine->IsGameEnded(); ++sent) {
            std::unique_ptr<KorvaneServer::GameOperations::AbstractGameOperation> command = driver.Next(*engine);
            if (!command) return state.SkipWithError("no current unit");
            // What a server receives: only the keyed fields, as offline play copies its commands.
            std::unique_ptr<korv::Serializable> received = command->GetClassInfo().create();
            KorvaneServer::Utils::Serializer::FromData(command->ToClientRequest().parameters, *received);
            // The cast holds because received was created from the command's own class info and so
            // has the same type.
            static_cast<KorvaneServer::GameOperations::AbstractGameOperation&>(*received).Execute(*engine);
        }
        // Put back before hooks goes out of scope, and before the cap check so that its return
        // also leaves the earlier hooks in place.
        KorvaneServer::LocalBattle::Set(before);
        // A battle has to end within 2999 commands: if the 3000th is the one that ends it, sent is
        // already 3000 and the run is reported as failed.
        if (sent == kHostedBattleCommands) return state.SkipWithError("the battle did not end");
    }
}
BENCHMARK(BM_HostedBattleInProcess)->Unit(benchmark::kMillisecond);

}  // namespace
