#pragma once
// The client `korvane` in this process against a loopback server in this
// process that hosts its battles: the client signs in, a StartGame of a mission
// is sent as the lobby sends it, and the scene plays the battle (`--autoplay`).
//
// Both sides share the process's generator, tables, log and session statics, so
// the server's work and the client's frames never overlap: the server's service
// runs under a lock that every client frame holds too. The boards can be compared
// whenever the client has read every answer and event the server sent (counted on
// both sides), has handled them all, waits for no answer and its scene is idle:
// the scene's unit views against the server engine's board, on the server's thread.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/Autoplay.h"
#include "app/ClientHost.h"
#include "app/ClientOptions.h"
#include "battle/GameLogic.h"
#include "battle/UnitsDifference.h"
#include "battle/logic/LogicProcessor.h"
#include "battle/units/Unit.h"
#include "bench/ClientProcessState.h"
#include "core/LoadedScene.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/Logger.h"
#include "protocol/session/PhotonClient.h"
#include "protocol/session/ServerRequest.h"
#include "protocol/session/TransportPeer.h"
#include "rules/engine/ServerGameLogic.h"
#include "tools/testserver/AccountHost.h"
#include "tools/testserver/BattleHost.h"
#include "tools/testserver/ClientScript.h"
#include "tools/testserver/ServiceChain.h"
#include "tools/testserver/TestServer.h"

namespace korv::test {

// The client's connection objects, each counting the answers and events it received;
// Received() is the count of the newest one (the connection in use).
class CountedTransport {
public:
    KorvaneServer::TransportPeerFactory Factory(net::PeerSettings settings) {
        KorvaneServer::TransportPeerFactory made = KorvaneServer::NetPeerFactory(std::move(settings));
        return [this, made](net::IPeerListener& listener) -> std::unique_ptr<KorvaneServer::ITransportPeer> {
            auto counter = std::make_shared<std::atomic<size_t>>(0);
            {
                std::lock_guard lock(mutex_);
                current_ = counter;
            }
            return std::make_unique<Peer>(listener, counter, made);
        };
    }
    size_t Received() const {
        std::lock_guard lock(mutex_);
        return current_ ? current_->load() : 0;
    }

private:
    class Listener : public net::IPeerListener {
    public:
        Listener(net::IPeerListener& inner, std::shared_ptr<std::atomic<size_t>> counter)
            : inner_(inner), counter_(std::move(counter)) {}
        void DebugReturn(const std::string& text) override { inner_.DebugReturn(text); }
        void OnOperationResponse(uint8_t code, int16_t returnCode, const std::string& debugMessage,
                                 DataTable table) override {
            inner_.OnOperationResponse(code, returnCode, debugMessage, std::move(table));
            ++*counter_;  // after it was queued for the main thread
        }
        void OnStatusChanged(net::StatusCode status) override { inner_.OnStatusChanged(status); }
        void OnEvent(DataTable table) override {
            inner_.OnEvent(std::move(table));
            ++*counter_;
        }

    private:
        net::IPeerListener& inner_;
        std::shared_ptr<std::atomic<size_t>> counter_;
    };
    class Peer : public KorvaneServer::ITransportPeer {
    public:
        Peer(net::IPeerListener& listener, std::shared_ptr<std::atomic<size_t>> counter,
             const KorvaneServer::TransportPeerFactory& made)
            : listener_(listener, std::move(counter)), inner_(made(listener_)) {}
        void Connect(const std::string& address, const std::string& application, bool tcp, int disconnectTimeoutMs,
                     int channelCount) override {
            inner_->Connect(address, application, tcp, disconnectTimeoutMs, channelCount);
        }
        void EstablishEncryption() override { inner_->EstablishEncryption(); }
        bool Send(uint8_t code, const DataTable* table, bool reliable, uint8_t channel, bool encrypt) override {
            return inner_->Send(code, table, reliable, channel, encrypt);
        }
        void Service() override { inner_->Service(); }
        void Disconnect() override { inner_->Disconnect(); }
        int PingInterval() const override { return inner_->PingInterval(); }
        std::optional<net::WaitOutcome> WaitForWork(int longestMs) override { return inner_->WaitForWork(longestMs); }
        void Wake() override { inner_->Wake(); }

    private:
        Listener listener_;
        std::unique_ptr<KorvaneServer::ITransportPeer> inner_;
    };

    mutable std::mutex mutex_;
    std::shared_ptr<std::atomic<size_t>> current_;
};

// A lock taken in the order asked for: a server call waiting for it runs before the
// client's next frame (a plain mutex let the frames starve the server).
class TurnLock {
public:
    void lock() {
        std::unique_lock held(mutex_);
        const uint64_t ticket = next_++;
        turn_.wait(held, [&] { return serving_ == ticket; });
    }
    void unlock() {
        std::lock_guard held(mutex_);
        ++serving_;
        turn_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable turn_;
    uint64_t next_ = 0;
    uint64_t serving_ = 0;
};

// A service whose every call holds the lock (the client's frames hold it too).
class SerializedService : public testserver::ConnectionService {
public:
    SerializedService(std::shared_ptr<testserver::ConnectionService> inner, TurnLock& lock)
        : inner_(std::move(inner)), lock_(lock) {}
    bool OnRequest(const testserver::RecordedRequest& request, const Answer& answer) override {
        std::lock_guard held(lock_);
        return inner_->OnRequest(request, answer);
    }
    void OnAnswer(const testserver::RecordedRequest& request, testserver::ServerAnswer& answer) override {
        std::lock_guard held(lock_);
        inner_->OnAnswer(request, answer);
    }
    void OnConnectionClosed(uint64_t connection) override {
        std::lock_guard held(lock_);
        inner_->OnConnectionClosed(connection);
    }
    void OnTick() override {
        std::lock_guard held(lock_);
        inner_->OnTick();
    }
    void OnServerStopped() override {
        std::lock_guard held(lock_);
        inner_->OnServerStopped();
    }

private:
    std::shared_ptr<testserver::ConnectionService> inner_;
    TurnLock& lock_;
};

inline Bytes HostedClientFile(const std::string& name) {
    std::ifstream in(std::string(KORVANE_BINARY_DIR) + "/Export/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

class HostedClientRun {
public:
    // The persistent folder of a returning player of this build (the agreement accepted, the tutorial passed).
    explicit HostedClientRun(const std::string& persistentFolder, std::ostream& out) : folder_(persistentFolder), out_(out) {
        std::filesystem::create_directories(std::filesystem::path(folder_) / "prefs");
        std::ofstream(std::filesystem::path(folder_) / "prefs/preferences.json")
            << R"({"build_version": "1.4.44", "user_accepted_eula": 1, "tutorial_finished_": 1})" << "\n";
        server_ = std::make_unique<testserver::TestServer>();
        testserver::InstallClientScript(*server_, {server_->Address(), HostedClientFile("fake_account_data"),
                                                   "2026-01-01 00:00:00"});
        host_ = std::make_shared<testserver::BattleHost>(
            *server_, testserver::BattleHostSettings{std::string(KORVANE_BINARY_DIR) + "/Export"});
        // The account of the scripted sign-in answers the lobby's requests.
        auto accounts = std::make_shared<testserver::AccountHost>(
            testserver::AccountHostSettings{HostedClientFile("fake_account_data"), "2026-01-01 00:00:00", {}});
        server_->SetService(std::make_shared<SerializedService>(
            std::make_shared<testserver::ServiceChain>(
                std::vector<std::shared_ptr<testserver::ConnectionService>>{host_, accounts}),
            lock_));
    }
    ~HostedClientRun() {
        CloseClient();
        server_.reset();
    }
    HostedClientRun(const HostedClientRun&) = delete;
    HostedClientRun& operator=(const HostedClientRun&) = delete;

    // Opens the client (headless, frames unpaced) against the server with the extra arguments, and
    // `--autoplay` when asked (set after the parse: the command line takes it only with --mission,
    // until the lobby's loop starts a battle); false with `error`.
    bool OpenClient(const std::vector<std::string>& extra, bool autoplay, std::string& error) {
        setenv("KORVANE_DATA", folder_.c_str(), 1);
        setenv("KORVANE_DEVICE_ID", "0123456789abcdef0123456789abcdef", 1);
        std::vector<std::string> args = {"--headless", "--pace", "off", "--server", server_->Address(), "--ca",
                                         server_->CaFile().string(), "--bundles",
                                         std::string("file://") + KORVANE_BINARY_DIR + "/bundles", "--frames", "1000000"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::optional<app::ClientOptions> options = app::ParseClientOptions(args, error);
        if (!options) return false;
        options->autoplay = autoplay;
        client_ = std::make_unique<app::ClientHost>(*options, KORVANE_BINARY_DIR, out_);
        net::PeerSettings peer;
        peer.caFile = server_->CaFile().string();
        KorvaneServer::ServerRequest::SetTransportPeerFactory(transport_.Factory(peer));
        std::lock_guard held(lock_);
        client_->Start();
        return true;
    }
    // Closes the client; `keepTables` for a client that opens again while the server's
    // battles (which point into the design tables) go on.
    void CloseClient(bool keepTables = false) {
        if (!client_) return;
        {
            std::lock_guard held(lock_);
            client_.reset();
        }
        KorvaneServer::ServerRequest::StopNetworkThread();
        ResetClientProcessState(keepTables);
        unsetenv("KORVANE_DATA");
        unsetenv("KORVANE_DEVICE_ID");
    }

    // One client frame; then, when a board check is asked for and the client is settled
    // after answers or events it had not been compared after, the boards compared.
    void Frame() {
        {
            std::lock_guard held(lock_);
            client_->Frame();
        }
        // Out of a battle the frames take their real time: the sign-in and a reconnection
        // wait on the network, and their time-outs count frame time.
        const korv::client::GameLogic* battle = korv::client::GameLogic::Get();
        if (paced || !battle || !battle->IsStarted()) std::this_thread::sleep_for(std::chrono::microseconds(16667));
        // While an answer is awaited (the server runs the command meanwhile), a frame lets a
        // millisecond pass: fewer frames, and far less frame time, per round trip.
        else if (KorvaneServer::ServerRequest::PendingRequestsCount() > 0 && SceneSettled())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (checkBoards) CheckBoards();
    }
    // Frames until the condition holds; false when `most` frames passed first.
    bool FramesUntil(const std::function<bool()>& condition, int most) {
        for (int k = 0; k < most; ++k) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    // Frames until the condition holds; false when the time passed first (for waits on the network).
    bool FramesWithin(const std::function<bool()>& condition, std::chrono::milliseconds time) {
        const auto end = std::chrono::steady_clock::now() + time;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame();
        }
        return true;
    }
    // The client rests in the lobby, signed in.
    bool InLobby() const {
        return LoadedScene::Name() == "Lobby" && KorvaneServer::ServerRequest::account() &&
               KorvaneServer::ServerRequest::IsAuthorized() && KorvaneServer::ServerRequest::PendingRequestsCount() == 0;
    }
    // The StartGame the lobby sends for a mission (PowerArmor, no mates); its answer comes to `answered`.
    void StartMission(int32_t missionId, int32_t wave,
                      std::function<void(std::shared_ptr<KorvaneServer::Operations::AbstractResponse>)> answered) {
        std::lock_guard held(lock_);
        KorvaneServer::ServerRequest::StartGame(missionId, {}, KorvaneServer::GameData::AccountDataEnums::ArmorType::PowerArmor,
                                                false, std::move(answered), false, wave);
    }
    // The game-role connection of the last StartGame or ReconnectGame; 0 before one.
    uint64_t BattleConnection() const {
        uint64_t connection = 0;
        for (const testserver::RecordedRequest& r : server_->Requests())
            if (r.role == testserver::kGameRole &&
                (r.code == static_cast<uint8_t>(KorvaneServer::Operations::OperationCodes::StartGame) ||
                 r.code == static_cast<uint8_t>(KorvaneServer::Operations::OperationCodes::ReconnectGame)))
                connection = r.connection;
        return connection;
    }

    // The scene's battle is settled: nothing under way, nothing held or parked, everything
    // received handled. (A kill event the queue retries until its units are in the scene is
    // no hold: one can wait there for good, with the boards equal.) An answer may be awaited (the server has not run that command yet
    // when it has sent no more than the client read).
    static bool SceneSettled() {
        const korv::client::GameLogic* battle = korv::client::GameLogic::Get();
        if (!battle || !battle->IsStarted()) return false;
        const LogicProcessor& queue = battle->GetLogicProcessor();
        KorvaneServer::PhotonClient* transport = KorvaneServer::ServerRequest::Transport();
        return !queue.IsWorking() && queue.DiedUnitsEvents().Count() == 0 && queue.SpawnedUnitsEvents().Count() == 0 &&
               queue.SpawnedUnits().empty() && queue.KilledUnitsEvents().empty() && queue.UnitsToRemove().empty() &&
               battle->DelayedEvents().empty() && KorvaneServer::ServerRequest::DelayedRequests().empty() &&
               transport && transport->QueuedActions() == 0;
    }
    // The scene is settled and shows no command of the player's own under way: a drop takes
    // the cards out of the hand before its answer comes.
    static bool SceneComparable() {
        if (!SceneSettled()) return false;
        if (KorvaneServer::ServerRequest::PendingRequestsCount() == 0) return true;
        const korv::client::GameLogic* battle = korv::client::GameLogic::Get();
        const Unit* current = battle->GetCurrentUnit();
        return current && (current->team != battle->Team() || current->IsControllerByAi());
    }

    // Compares the boards when the client is settled and has read all the server sent since the last comparison.
    void CheckBoards() {
        const size_t received = transport_.Received();
        if (received == comparedAt_) return;
        if (!SceneComparable()) return;
        const uint64_t connection = BattleConnection();
        if (connection == 0) return;
        host_->WithBattle(connection, [&](KorvaneServer::ServerGameLogic& engine) {
            if (server_->MessagesSentTo(connection) != received) return;  // more is on its way
            comparedAt_ = received;
            const korv::client::GameLogic* battle = korv::client::GameLogic::Get();
            std::vector<KorvaneServer::ServerUnit*> units;
            for (const Unit* view : battle->GetUnits())
                if (KorvaneServer::ServerUnit* unit = view->GetServerUnit()) units.push_back(unit);
            const KorvaneServer::ServerUnit* diedHero =
                battle->DiedHero() ? battle->DiedHero()->GetServerUnit() : nullptr;
            ++comparisons;
            if (std::optional<std::string> difference = UnitsDifference(units, diedHero, *engine.GetLevel())) {
                if (differences.empty()) firstDifferenceLog = KorvaneServer::Logger::Get();
                differences.push_back("comparison " + std::to_string(comparisons) + ": " + *difference);
            }
        });
    }
    // Runs the action on the server's thread with the engine of the battle's connection; false without one.
    bool WithBattle(const std::function<void(KorvaneServer::ServerGameLogic&)>& action) {
        const uint64_t connection = BattleConnection();
        return connection != 0 && host_->WithBattle(connection, action);
    }

    testserver::TestServer& server() { return *server_; }
    testserver::BattleHost& host() { return *host_; }
    app::ClientHost& client() { return *client_; }

    // Frames take their real time (the sign-in waits on the network in real time, its
    // time-outs count frames).
    bool paced = false;
    bool checkBoards = false;
    int comparisons = 0;
    std::vector<std::string> differences;
    // The battle's play log when the first difference was found.
    std::string firstDifferenceLog;

private:
    std::string folder_;
    std::ostream& out_;
    TurnLock lock_;
    std::unique_ptr<testserver::TestServer> server_;
    std::shared_ptr<testserver::BattleHost> host_;
    CountedTransport transport_;
    std::unique_ptr<app::ClientHost> client_;
    size_t comparedAt_ = 0;
};

}  // namespace korv::test
