#pragma once
// The battles the loopback server hosts: a StartGame of a mission (not PvP)
// builds a rules engine for its connection, as offline play builds its local
// one, with the connection's player as team 0 and an AI user as team 1. The
// connection's battle commands run on it and are answered with their answers;
// its events go to the connection as EVENT frames. Everything runs on the
// server's thread.
//
// Bounds: one battle per connection (a new StartGame replaces it), at most
// kMaxBattles at once, kMaxCommands commands a battle; a battle ends after its
// end events, kHoldMillis (server clock) after its connection closed unless a
// ReconnectGame of its account took it over, or when the server stops. While a
// battle is held for an account, Authorize answers its record with the battle's
// mission as savedMissionId, and ReconnectGame moves the battle to the new
// connection. AI commands run at most one per kAiIntervalMillis of the clock.
//
// Printed lines (Lines()): "battle B started mission M", "battle B command NAME"
// for each answered command, "battle B ended winner W", and "battle B dropped: WHY".

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "protocol/messages/LocalBattle.h"
#include "tools/testserver/TestServer.h"

namespace KorvaneServer {
class ServerGameLogic;
}

namespace korv::testserver {

struct BattleHostSettings {
    // The folder of the levels and mission scripts ("<dir>/<scene>", "<dir>/<scene>_events").
    std::string dataDir;
    // The server's clock, in milliseconds; the system's by default.
    std::function<int64_t()> clock = ServerTimeMillis;
};

class BattleHost : public ConnectionService, public KorvaneServer::ILocalBattle {
public:
    static constexpr size_t kMaxBattles = 8;
    static constexpr int32_t kMaxCommands = 5000;
    static constexpr int64_t kAiIntervalMillis = 50;
    static constexpr int64_t kHoldMillis = 60000;

    // Installs itself as the server's service.
    static std::shared_ptr<BattleHost> Install(TestServer& server, BattleHostSettings settings);
    BattleHost(TestServer& server, BattleHostSettings settings);
    ~BattleHost() override;
    BattleHost(const BattleHost&) = delete;
    BattleHost& operator=(const BattleHost&) = delete;

    // ---- records (any thread) ----
    std::vector<std::string> Lines() const;
    size_t Battles() const;
    // Runs the action on the server's thread with the engine of the connection's
    // battle, its hooks installed as while a command runs; the events it causes
    // go to the connection afterwards, and the battle ends when its game did.
    // False when the connection has no battle.
    bool WithBattle(uint64_t connection, const std::function<void(KorvaneServer::ServerGameLogic&)>& action);

    // ---- ConnectionService (the server's thread) ----
    bool OnRequest(const RecordedRequest& request, const Answer& answer) override;
    void OnAnswer(const RecordedRequest& request, ServerAnswer& answer) override;
    void OnConnectionClosed(uint64_t connection) override;
    void OnTick() override;
    void OnServerStopped() override;

    // ---- the battle hooks, while a battle is stepped ----
    void OnGameAborted() override;
    void OnGameRestarted() override;
    void OnArenaGameEnded() override;
    void OnGameReady() override;
    void OnMainHeroRevived() override;
    void ExecuteGameOperation(std::shared_ptr<KorvaneServer::GameOperations::AbstractGameOperation> request) override;

    struct Battle;

private:
    class ConnectionUser;
    class Stepping;

    bool StartGame(const RecordedRequest& request, const Answer& answer);
    bool ReconnectGame(const RecordedRequest& request, const Answer& answer);
    bool RunCommand(const RecordedRequest& request, const Answer& answer);
    // The held battle moved to the connection (a battle of its own dropped first).
    Battle& MoveTo(Battle& held, uint64_t connection);
    void Resume(Battle& held, uint64_t connection);
    // The engine of the battle's StartGame, its events held for the connection; an error text when it cannot be built.
    std::string Build(Battle& battle);
    void RunAiCommand(Battle& battle);
    // After a step: ends the battle when its game ended, it was aborted or it ran too long.
    void AfterStep(uint64_t connection);
    void Drop(uint64_t connection, const std::string& line);
    void Print(const std::string& line);
    Battle* Find(uint64_t connection);
    Battle* HeldFor(int32_t accountId);
    int64_t Now() const { return settings_.clock(); }

    TestServer& server_;
    BattleHostSettings settings_;
    korv::Dictionary<uint64_t, std::unique_ptr<Battle>> battles_;  // by connection
    korv::Dictionary<uint64_t, DataTable> authorized_;             // the Authorize answer, by connection
    Battle* stepping_ = nullptr;
    int32_t nextBattle_ = 1;

    mutable std::mutex recordsMutex_;
    std::vector<std::string> lines_;
    size_t battleCount_ = 0;
};

}  // namespace korv::testserver
