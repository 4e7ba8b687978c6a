/*
 * Runs mission battles on the server, one per connection, with the rules engine built from the
 * StartGame table and the connection's last Authorize answer. A command runs inside a Stepping,
 * which installs this host as the battle hooks and holds the events back; the caller then releases
 * them and calls AfterStep, which removes a battle that is over. Commands the AI thinks of during
 * a step are parked and run later from OnTick. A battle whose connection closes stays for a while,
 * until a new connection of the same account takes it over or the time runs out.
 */
#include "tools/testserver/BattleHost.h"

#include <deque>
#include <filesystem>
#include <optional>

#include "account/AccountData.h"
#include "core/EnumNames.h"
#include "core/Files.h"
#include "data/serialization/BinaryWriter.h"
#include "data/serialization/Serializer.h"
#include "data/tables/MissionsDB.h"
#include "protocol/messages/operations/AuthorizationRequest.h"
#include "protocol/messages/operations/BattleSessionRequests.h"
#include "protocol/messages/operations/StartGameRequest.h"
#include "protocol/messages/responses/AuthorizationResponse.h"
#include "protocol/messages/responses/ReconnectGameResponse.h"
#include "protocol/messages/responses/StartGameResponse.h"
#include "protocol/messages/responses/SyncGameResponse.h"
#include "rules/engine/AIUser.h"
#include "rules/engine/GameOperations.h"
#include "rules/engine/MissionBattle.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/engine/SyncGameRequest.h"
#include "rules/engine/UseCardRequest.h"

namespace korv::testserver {

namespace fs = std::filesystem;
namespace ops = KorvaneServer::Operations;
namespace gameops = KorvaneServer::GameOperations;
using KorvaneServer::ServerGameLogic;
using KorvaneServer::Utils::Serializer;
using ops::OperationCodes;

namespace {

// A fresh request object of a battle command's code; null for every other code.
std::shared_ptr<ops::AbstractOperation> BattleCommandOf(uint8_t code) {
    // RunCommand runs these in two ways: those that are an AbstractGameOperation execute on the
    // engine, the others through ExecuteLocal with this host as the LocalBattle. SyncGame gets a
    // fixed answer if it is not an AbstractGameOperation.
    switch (static_cast<OperationCodes>(code)) {
        case OperationCodes::AbortGame: return std::make_shared<ops::AbortGameRequest>();
        case OperationCodes::ChangeUnitDirection: return std::make_shared<gameops::ChangeUnitDirectionRequest>();
        case OperationCodes::ClientReady: return std::make_shared<ops::ClientReadyRequest>();
        case OperationCodes::PlayerReadyForTurn: return std::make_shared<ops::PlayerReadyForTurn>();
        case OperationCodes::DropCards: return std::make_shared<gameops::DropCardsRequest>();
        case OperationCodes::EndTurn: return std::make_shared<gameops::EndTurnRequest>();
        case OperationCodes::ReserveQteTime: return std::make_shared<gameops::ReserveQteTimeRequest>();
        case OperationCodes::RestartGame: return std::make_shared<ops::RestartGameRequest>();
        case OperationCodes::ReviveMainHero: return std::make_shared<ops::ReviveMainHeroRequest>();
        case OperationCodes::UseCard: return std::make_shared<gameops::UseCardRequest>();
        case OperationCodes::SyncGame: return std::make_shared<gameops::SyncGameRequest>();
        case OperationCodes::EndArenaGame: return std::make_shared<ops::EndArenaGameRequest>();
        // Null makes RunCommand return false, which leaves the request to the script.
        default: return nullptr;
    }
}

// An answer's table stamped with the request's UID and the server's time.
ServerAnswer AnswerOf(const ops::AbstractResponse& response, const RecordedRequest& request) {
    std::optional<DataTable> table = Serializer::ToData(response);
    return Stamped(table ? std::move(*table) : DataTable(), request);
}

std::optional<Bytes> ReadWhole(const fs::path& file) {
    std::error_code ec;
    // A missing file and a folder both give nullopt, which Build takes as an unknown mission for
    // the level and as no script for the events.
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    return ReadFileIfExists(file.string());
}

// A scene name that names a file right inside the data folder.
bool IsPlainFileName(const std::string& name) {
    // "m01" passes, while "../m01", "a/b" and also "a..b" do not.
    if (name.empty() || name.find("..") != std::string::npos) return false;
    // The unsigned type matters: as signed chars, bytes from 0x80 up would be negative and fail
    // the test for control characters.
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    return true;
}

// A state check gets the local battle's answer, in the wire form its class reads: no units
// (the client corrects nothing) and no error.
std::unique_ptr<ops::AbstractResponse> SyncAnswer() { return std::make_unique<ops::SyncGameResponse>(); }

// An Authorize sent to sign in again after a lost connection.
bool IsReconnecting(const RecordedRequest& request) {
    // A request that cannot be read counts as a plain sign-in, so the held battle is not resumed.
    ops::AuthorizationRequest authorize;
    try {
        Serializer::FromData(request.table, authorize);
    } catch (const std::exception&) {
        return false;
    }
    return authorize.isRecconecting;
}

// Throws when the table cannot be read and returns null when it holds no account. The result is a
// fresh object, so Build can write the player's choices into it without changing the stored
// answer.
std::unique_ptr<KorvaneServer::GameData::AccountData> AccountOf(const DataTable& authorizeAnswer) {
    ops::AuthorizationResponse response;
    Serializer::FromData(authorizeAnswer, response);
    return std::move(response.account);
}

}  // namespace

// The connection's player: the account Authorize answered with; its events go
// to the battle's connection as EVENT frames, held back while a request of it is
// being handled (a start's answer goes before them, a command's after them).
class BattleHost::ConnectionUser : public KorvaneServer::AbstractUser {
public:
    // Starts without a connection, so events queue up until SetConnection is called.
    ConnectionUser(TestServer& server, std::unique_ptr<KorvaneServer::GameData::AccountData> account)
        : server_(server), account_(std::move(account)) {}

    KorvaneServer::GameData::AccountData* GetAccountData() override { return account_.get(); }
    bool IsAi() override { return false; }
    // While the connection is closed the battle's events wait for it.
    void SendServerEvent(std::shared_ptr<KorvaneServer::Events::AbstractEvent> e) override {
        // The event is turned into a table at once, so a held event shows the state at the time it
        // was raised.
        Value value = Serializer::SerializeValue(*e);
        DataTable* table = value.As<DataTable>();
        if (!table) return;
        if (holding_ || !connection_) held_.push_back(std::move(*table));
        else server_.SendTo(*connection_, net::Frame::Event(*table));
    }

    // A flag and not a count: one Release ends the hold however many times Hold was called.
    void Hold() { holding_ = true; }
    // Sends what was held back, in order; while the connection is closed it waits on.
    void Release() {
        holding_ = false;
        if (!connection_) return;
        // The list is taken over before the loop, so an event queued while sending goes into held_
        // and not into the list being walked.
        std::vector<DataTable> held;
        held.swap(held_);
        for (const DataTable& table : held) server_.SendTo(*connection_, net::Frame::Event(table));
    }
    // Forgets what waits: the saved battle a reconnection is answered with holds it.
    void Discard() { held_.clear(); }
    void SetConnection(std::optional<uint64_t> connection) { connection_ = connection; }

private:
    TestServer& server_;
    std::unique_ptr<KorvaneServer::GameData::AccountData> account_;
    std::optional<uint64_t> connection_;
    bool holding_ = false;
    std::vector<DataTable> held_;
};

struct BattleHost::Battle {
    int32_t id = 0;
    // The same value as the battle's key in battles_. MoveTo changes both together.
    uint64_t connection = 0;
    int32_t accountId = 0;
    // Kept with authorizeAnswer so that a restart can build the battle again from the same input.
    DataTable startTable;
    DataTable authorizeAnswer;
    int32_t missionId = 0;
    int32_t currentWave = -1;
    // Survives a restart: Build makes a user only when there is none, so the connection and the
    // waiting events stay with it.
    std::shared_ptr<ConnectionUser> user;
    // Shared so that a running step can keep the old engine alive while a restart puts a new one
    // here.
    std::shared_ptr<ServerGameLogic> engine;
    struct ParkedCommand {
        std::shared_ptr<gameops::AbstractGameOperation> command;
        int64_t parkedAt = 0;
    };
    std::deque<ParkedCommand> aiCommands;
    // Empty until the first AI command has run; OnTick then spaces commands by parkedAt alone.
    std::optional<int64_t> lastAiCommand;
    int32_t commands = 0;
    // Set while the connection is closed. HeldFor finds only battles that have it, and OnTick
    // measures the hold time from it.
    std::optional<int64_t> closedAt;
    // Resumed by a reconnecting Authorize: what waited goes out at the next tick, after that answer.
    bool releaseAtTick = false;
    // A mark only, because the battle is still in use when a hook sets it. AfterStep does the
    // removal once the step is over.
    bool aborted = false;
};

// The hooks installed and the battle's events held while one battle is stepped;
// the hooks before come back after.
class BattleHost::Stepping {
public:
    // Remembers the battle and hooks that were active before, so that one step may run inside
    // another and the outer one carries on.
    Stepping(BattleHost& host, Battle& battle) : host_(host), before_(host.stepping_) {
        host.stepping_ = &battle;
        hooksBefore_ = KorvaneServer::LocalBattle::Set(&host);
        battle.user->Hold();
    }
    // Does not release the held events. The caller must call Release itself, which lets it choose
    // whether they go before or after the answer.
    ~Stepping() {
        KorvaneServer::LocalBattle::Set(hooksBefore_);
        host_.stepping_ = before_;
    }
    // A copy would put the earlier hooks and battle back twice.
    Stepping(const Stepping&) = delete;
    Stepping& operator=(const Stepping&) = delete;

private:
    BattleHost& host_;
    Battle* before_;
    KorvaneServer::ILocalBattle* hooksBefore_;
};

std::shared_ptr<BattleHost> BattleHost::Install(TestServer& server, BattleHostSettings settings) {
    auto host = std::make_shared<BattleHost>(server, std::move(settings));
    server.SetService(host);
    return host;
}

BattleHost::BattleHost(TestServer& server, BattleHostSettings settings)
    : server_(server), settings_(std::move(settings)) {}

// Aborts battles that are still running. After a normal stop the list is already empty and this
// does nothing.
BattleHost::~BattleHost() { OnServerStopped(); }

std::vector<std::string> BattleHost::Lines() const {
    std::lock_guard lock(recordsMutex_);
    return lines_;
}

size_t BattleHost::Battles() const {
    std::lock_guard lock(recordsMutex_);
    // Returns the number Print last stored, because battles_ itself is used by the server's thread
    // without a lock.
    return battleCount_;
}

void BattleHost::Print(const std::string& line) {
    std::lock_guard lock(recordsMutex_);
    lines_.push_back(line);
    // A change of battles_ shows in Battles() only from the next Print, so code that adds or
    // removes a battle prints its line afterwards.
    battleCount_ = battles_.Count();
}

BattleHost::Battle* BattleHost::Find(uint64_t connection) {
    std::unique_ptr<Battle>* battle = battles_.Find(connection);
    return battle ? battle->get() : nullptr;
}

// Finds only a battle whose connection has closed. One that is still being played on another
// connection is not given away.
BattleHost::Battle* BattleHost::HeldFor(int32_t accountId) {
    for (auto& [connection, battle] : battles_)
        if (battle->accountId == accountId && battle->closedAt) return battle.get();
    return nullptr;
}

bool BattleHost::WithBattle(uint64_t connection, const std::function<void(ServerGameLogic&)>& action) {
    bool found = false;
    // The lambda writes found by reference and it is returned right after, which relies on this
    // call coming back only once the lambda has run.
    server_.RunOnServerThread([&] {
        Battle* battle = Find(connection);
        if (!battle) return;
        found = true;
        {
            Stepping step(*this, *battle);
            // An own hold on the engine: if the action restarts the battle, battle->engine is
            // replaced while the old one is still running.
            std::shared_ptr<ServerGameLogic> engine = battle->engine;
            action(*engine);
        }
        // Release comes first, since AfterStep may destroy the battle and the last events would be
        // lost with its user.
        battle->user->Release();
        AfterStep(connection);
    });
    return found;
}

// ---- requests ----

bool BattleHost::OnRequest(const RecordedRequest& request, const Answer& answer) {
    if (request.role != kGameRole) return false;
    switch (static_cast<OperationCodes>(request.code)) {
        case OperationCodes::StartGame: return StartGame(request, answer);
        case OperationCodes::ReconnectGame: return ReconnectGame(request, answer);
        // Codes that are no battle command come here too; RunCommand returns false for them and
        // the script answers.
        default: return RunCommand(request, answer);
    }
}

void BattleHost::OnAnswer(const RecordedRequest& request, ServerAnswer& answer) {
    if (request.role != kGameRole || request.code != static_cast<uint8_t>(OperationCodes::Authorize)) return;
    // Stored before savedMissionId is changed below, so battles are built from the account as it
    // was first answered.
    authorized_.Set(request.connection, answer.table);
    std::unique_ptr<KorvaneServer::GameData::AccountData> account;
    try {
        account = AccountOf(answer.table);
    } catch (const std::exception&) {
        return;  // the script's record is checked when it is installed
    }
    if (!account) return;
    Battle* held = HeldFor(account->id);
    if (!held) return;
    // A plain sign-in leaves the battle held. The savedMissionId written below tells the client of
    // it, and a ReconnectGame can then fetch it.
    if (IsReconnecting(request)) Resume(*held, request.connection);
    ops::AuthorizationResponse response;
    Serializer::FromData(answer.table, response);
    // held is still good after Resume: MoveTo moves the pointer that owns the battle, not the
    // battle itself.
    response.account->savedMissionId = held->missionId;
    std::optional<DataTable> table = Serializer::ToData(response);
    if (!table) return;
    // The table made from the response lacks the stamps the answer already had. They are carried
    // over, and a key the answer did not have is taken out.
    for (uint8_t key : {kServerTimeKey, kRequestUidKey}) {
        if (const Value* value = answer.table.Find(key)) table->Set(key, *value);
        else table->Remove(key);
    }
    answer.table = std::move(*table);
}

bool BattleHost::StartGame(const RecordedRequest& request, const Answer& answer) {
    ops::StartGameRequest start;
    try {
        Serializer::FromData(request.table, start);
    } catch (const std::exception&) {
        return false;  // not a StartGame this host reads: the script's answer
    }
    // Battles between players are left to the script.
    if (start.isPvp || start.gameType == KorvaneServer::GameType::PVP_DUEL) return false;

    ops::StartGameResponse response;
    response.nextEnergyCheckTime = -1;
    Battle* replaced = Find(request.connection);
    const DataTable* authorized = authorized_.Find(request.connection);
    auto battle = std::make_unique<Battle>();
    std::string error;
    // The limit applies only to a connection without a battle, as a replacement takes the place of
    // the one it drops.
    if (!replaced && battles_.Count() >= kMaxBattles) error = "too many battles";
    else if (!authorized) error = "not authorized";
    if (error.empty()) {
        battle->connection = request.connection;
        battle->startTable = request.table;
        battle->authorizeAnswer = *authorized;
        battle->missionId = start.missionId;
        battle->currentWave = start.currentWave;
        // Built before it enters battles_ and before the old battle is dropped, so a failed start
        // leaves the running battle as it was.
        error = Build(*battle);
    }
    response.errorString = error;
    // A failed start is still answered here, with the reason in errorString, and uses up no battle
    // number.
    if (!error.empty()) {
        answer(AnswerOf(response, request));
        return true;
    }
    if (replaced) Drop(request.connection, "replaced by a new StartGame");
    battle->id = nextBattle_++;
    // The reference outlives the move into battles_, because only the owning pointer moves.
    Battle& started = *battle;
    battles_.Set(request.connection, std::move(battle));
    Print("battle " + std::to_string(started.id) + " started mission " + std::to_string(started.missionId));
    answer(AnswerOf(response, request));
    started.user->Release();  // the game-ready event, after the answer
    return true;
}

// Returns an empty string on success and the reason otherwise. StartGame calls it for a new battle
// and OnGameRestarted for one that already has a user and an engine.
std::string BattleHost::Build(Battle& battle) {
    const KorvaneServer::GameData::MissionData* row = KorvaneServer::GameData::MissionsDB::TryGet(battle.missionId);
    if (!row || !IsPlainFileName(row->sceneName)) return "unknown mission";
    std::optional<Bytes> level = ReadWhole(fs::path(settings_.dataDir) / row->sceneName);
    if (!level) return "unknown mission";
    // Optional: scene "m01" reads the level from "m01" and the script from "m01_events", and
    // without the second file the battle is built with no script.
    std::optional<Bytes> script = ReadWhole(fs::path(settings_.dataDir) / (row->sceneName + "_events"));
    try {
        ops::StartGameRequest start;
        Serializer::FromData(battle.startTable, start);
        std::unique_ptr<KorvaneServer::GameData::AccountData> account = AccountOf(battle.authorizeAnswer);
        if (!account) return "not authorized";
        // The squad, armor and mission come from the StartGame request, not from the account as it
        // was authorized.
        account->selectedMates = start.selectedMates;
        account->selectedArmor = start.selectedArmor;
        account->savedMissionId = start.missionId;
        // Read before the account is moved into the user below. HeldFor finds the battle by this
        // id after a lost connection.
        battle.accountId = account->id;
        if (!battle.user) battle.user = std::make_shared<ConnectionUser>(server_, std::move(account));
        battle.user->SetConnection(battle.closedAt ? std::nullopt : std::optional<uint64_t>(battle.connection));
        // Must come before the engine is built, so that events raised while building wait for the
        // caller's Release and follow the answer.
        battle.user->Hold();
        MemoryStream levelStream(std::move(*level));
        // Declared out here because the engine's builder gets a pointer to it, which must stay
        // good during the call.
        std::optional<MemoryStream> scriptStream;
        if (script) scriptStream.emplace(std::move(*script));
        battle.engine = KorvaneServer::BuildMissionBattle(
            row, start.currentWave, battle.user,
            [](ServerGameLogic& engine) { return std::make_shared<KorvaneServer::AIUser>(&engine); },
            {levelStream, scriptStream ? &*scriptStream : nullptr, nullptr});
    } catch (const std::exception& e) {
        return std::string("the battle cannot be built: ") + e.what();
    }
    // On a restart, commands the AI parked for the old engine must not run on the new one.
    battle.aiCommands.clear();
    return {};
}

bool BattleHost::ReconnectGame(const RecordedRequest& request, const Answer& answer) {
    const DataTable* authorized = authorized_.Find(request.connection);
    if (!authorized) return false;
    std::unique_ptr<KorvaneServer::GameData::AccountData> account;
    try {
        account = AccountOf(*authorized);
    } catch (const std::exception&) {
        return false;
    }
    // A battle already taken over by Resume is no longer marked closed, so it is not found here
    // and the request goes to the script.
    Battle* held = account ? HeldFor(account->id) : nullptr;
    if (!held) return false;
    Battle& battle = MoveTo(*held, request.connection);
    battle.user->Discard();
    // The Release below sends what is held after the answer. A mark left by an earlier Resume is
    // no longer needed.
    battle.releaseAtTick = false;

    ops::ReconnectGameResponse response;
    MemoryStream saved;
    {
        // The inner scope ends the writer before the stream's bytes are taken.
        BinaryWriter writer(saved);
        battle.engine->Save(writer);
    }
    response.savedGame = saved.ToArray();
    response.isPvp = false;
    response.turnIndex = battle.engine->UnitTurnIndex();
    response.timeRemaining = 0;
    response.selectedWave = battle.engine->SelectedWave();
    // Hold comes before SetConnection, so no event can reach the new connection ahead of the saved
    // game.
    battle.user->Hold();
    battle.user->SetConnection(request.connection);
    Print("battle " + std::to_string(battle.id) + " reconnected");
    answer(AnswerOf(response, request));
    battle.user->Release();
    return true;
}

BattleHost::Battle& BattleHost::MoveTo(Battle& held, uint64_t connection) {
    // Drop aborts the engine of a battle already on this connection. Setting the new one over it
    // would skip that and its printed line.
    if (Find(connection)) Drop(connection, "replaced by a reconnected battle");
    // The owner is taken out before the entry is removed, so the battle keeps its address and the
    // caller's reference stays good.
    std::unique_ptr<Battle> moved = std::move(*battles_.Find(held.connection));
    battles_.Remove(held.connection);
    moved->connection = connection;
    // From here on HeldFor does not find the battle and OnTick does not time it out.
    moved->closedAt.reset();
    Battle& battle = *moved;
    battles_.Set(connection, std::move(moved));
    return battle;
}

// A client that signs in again after a lost connection carries on with the
// scene it has: it re-sends the command the connection lost and expects the
// battle's events from where they stopped, so the battle goes on on the new
// connection without a ReconnectGame.
void BattleHost::Resume(Battle& held, uint64_t connection) {
    Battle& battle = MoveTo(held, connection);
    battle.user->Hold();
    battle.user->SetConnection(connection);
    // This runs before the Authorize answer has gone out, so releasing now would send the events
    // ahead of it.
    battle.releaseAtTick = true;
    Print("battle " + std::to_string(battle.id) + " resumed by a reconnecting Authorize");
}

bool BattleHost::RunCommand(const RecordedRequest& request, const Answer& answer) {
    Battle* battle = Find(request.connection);
    if (!battle) return false;
    std::shared_ptr<ops::AbstractOperation> operation = BattleCommandOf(request.code);
    if (!operation) return false;
    const std::string name = EnumToString(static_cast<OperationCodes>(request.code));
    const std::string prefix = "battle " + std::to_string(battle->id) + " ";
    std::unique_ptr<ops::AbstractResponse> response;
    std::string refusal;
    {
        Stepping step(*this, *battle);
        std::shared_ptr<ServerGameLogic> engine = battle->engine;  // a restart or abort drops the battle's hold
        try {
            // Reading is inside the try, so a malformed table is answered as a refusal in the same
            // way as a command the engine rejects.
            Serializer::FromData(request.table, *operation);
            auto* command = dynamic_cast<gameops::AbstractGameOperation*>(operation.get());
            if (command) response = command->Execute(*engine);
            else if (request.code == static_cast<uint8_t>(OperationCodes::SyncGame)) response = SyncAnswer();
            else response = operation->ExecuteLocal();
        } catch (const std::exception& e) {
            // The battle goes on after a refusal; only this command is answered with return code
            // -1 and the text.
            refusal = e.what();
        }
    }
    // The events a command caused go out before its answer, as the engine sends them while it runs:
    // the client's AI thinks its next command once the answer is in, on a board that has them.
    // A restart is a new start: its answer first, then the new battle's game-ready event.
    if (request.code != static_cast<uint8_t>(OperationCodes::RestartGame)) battle->user->Release();
    if (!response) {
        ServerAnswer refused;
        refused.returnCode = -1;
        refused.debugMessage = refusal.empty() ? "no answer" : refusal;
        // A refusal is not built through Stamped, so the request's UID is put in by hand for the
        // client to match the answer.
        if (request.uid) refused.table.Set(kRequestUidKey, Value(*request.uid));
        Print(prefix + "refused " + name + ": " + refused.debugMessage);
        answer(refused);
    } else {
        Print(prefix + "command " + name);
        answer(AnswerOf(*response, request));
    }
    // Refused commands count towards the limit as well.
    ++battle->commands;
    // Sends a restart's events, which were kept back until after its answer. For other commands
    // the earlier Release has already emptied the list.
    battle->user->Release();
    // Must come last, as it may destroy the battle that the pointer refers to.
    AfterStep(request.connection);
    return true;
}

// ---- the AI ----

void BattleHost::ExecuteGameOperation(std::shared_ptr<gameops::AbstractGameOperation> request) {
    // Parks the command instead of running it, because the engine is in the middle of a step.
    // Outside a step there is no battle to give it to, and it is ignored.
    if (!stepping_ || !request) return;
    // Stamps the turn in which the command was thought of, read now because the turn may have
    // moved on when OnTick runs it.
    request->unitTurnIndex = stepping_->engine ? stepping_->engine->UnitTurnIndex() : 0;
    stepping_->aiCommands.push_back({std::move(request), Now()});
}

void BattleHost::RunAiCommand(Battle& battle) {
    // Needs a non-empty queue, which OnTick checks. The command is taken out before it runs, since
    // running it can park further commands in the same queue.
    Battle::ParkedCommand parked = std::move(battle.aiCommands.front());
    battle.aiCommands.pop_front();
    battle.lastAiCommand = Now();
    const std::string name = EnumToString(parked.command->operationCode());
    {
        Stepping step(*this, battle);
        std::shared_ptr<ServerGameLogic> engine = battle.engine;
        try {
            // The returned response is not used: nobody asked for this command, and the client
            // learns of its effects from the events.
            parked.command->Execute(*engine);
        } catch (const std::exception& e) {
            Print("battle " + std::to_string(battle.id) + " refused AI " + name + ": " + e.what());
        }
    }
    Print("battle " + std::to_string(battle.id) + " AI command " + name);
    ++battle.commands;
    battle.user->Release();
}

// ---- the hooks ----

void BattleHost::OnGameReady() {
    if (stepping_ && stepping_->engine) stepping_->engine->Start();
}

void BattleHost::OnGameAborted() {
    if (!stepping_ || !stepping_->engine) return;
    stepping_->engine->AbortGame();
    // Also tells Drop that the engine has been aborted, so it is not aborted a second time.
    stepping_->aborted = true;
}

void BattleHost::OnGameRestarted() {
    if (!stepping_ || !stepping_->engine) return;
    // The old engine is ended before Build puts a new one in its place.
    stepping_->engine->AbortGame();
    const std::string error = Build(*stepping_);
    // With the old engine aborted and no new one built there is nothing left to play, so AfterStep
    // drops the battle.
    if (!error.empty()) stepping_->aborted = true;
}

void BattleHost::OnArenaGameEnded() {
    if (stepping_ && stepping_->engine) stepping_->engine->EndArenaGame();
}

void BattleHost::OnMainHeroRevived() {
    if (stepping_ && stepping_->engine) stepping_->engine->ReviveHero();
}

// ---- bounds ----

void BattleHost::AfterStep(uint64_t connection) {
    Battle* battle = Find(connection);
    if (!battle) return;
    // Checked first, so an aborted battle is reported as dropped and not as ended with a winner.
    if (battle->aborted) return Drop(connection, "aborted");
    if (battle->engine->IsGameEnded()) {
        // The text is made before Remove, which destroys the battle and may destroy its engine.
        const std::string line =
            "battle " + std::to_string(battle->id) + " ended winner " + std::to_string(battle->engine->WinnerTeam());
        battles_.Remove(connection);
        Print(line);
        return;
    }
    // Exactly kMaxCommands commands are allowed; the one after that drops the battle once it has
    // been answered.
    if (battle->commands > kMaxCommands) Drop(connection, "over " + std::to_string(kMaxCommands) + " commands");
}

void BattleHost::Drop(uint64_t connection, const std::string& why) {
    Battle* battle = Find(connection);
    if (!battle) return;
    const std::string line = "battle " + std::to_string(battle->id) + " dropped: " + why;
    // Taken out of the map before the abort, so that Find does not return a battle that is being
    // ended.
    std::unique_ptr<Battle> dropped = std::move(*battles_.Find(connection));
    battles_.Remove(connection);
    if (dropped->engine && !dropped->aborted) {
        // The step holds the abort's events and no Release follows, so they go away with the
        // battle and are not sent to the client.
        Stepping step(*this, *dropped);
        dropped->engine->AbortGame();
    }
    Print(line);
}

void BattleHost::OnConnectionClosed(uint64_t connection) {
    authorized_.Remove(connection);
    if (Battle* battle = Find(connection)) {
        // The battle stays in battles_ under the closed connection's key until MoveTo gives it a
        // new one or OnTick drops it.
        battle->closedAt = Now();
        battle->user->SetConnection(std::nullopt);
    }
}

void BattleHost::OnTick() {
    // The keys are copied first because Drop and AfterStep remove entries, which must not happen
    // while battles_ is being walked.
    std::vector<uint64_t> connections;
    for (auto& [connection, battle] : battles_) connections.push_back(connection);
    const int64_t now = Now();
    for (uint64_t connection : connections) {
        Battle* battle = Find(connection);
        if (!battle) continue;
        if (battle->closedAt && now - *battle->closedAt >= kHoldMillis) {
            Drop(connection, "connection closed");
            continue;
        }
        // Runs before the AI's turn below, so events that waited for a resumed connection go out
        // ahead of new ones.
        if (battle->releaseAtTick) {
            battle->releaseAtTick = false;
            battle->user->Release();
        }
        if (battle->aiCommands.empty()) continue;
        // Counts from the later of the parking and the last AI command. If the interval were 500,
        // a command parked at 1000 after a last one at 1400 would be due at 1900, and with no
        // earlier command at 1500. One command at most runs per battle and tick.
        const int64_t due = std::max(battle->aiCommands.front().parkedAt,
                                     battle->lastAiCommand.value_or(battle->aiCommands.front().parkedAt)) +
                            kAiIntervalMillis;
        if (now < due) continue;
        RunAiCommand(*battle);
        // May destroy the battle, so the pointer must not be used after this.
        AfterStep(connection);
    }
}

void BattleHost::OnServerStopped() {
    // Copied for the same reason as in OnTick: Drop removes the entries one by one.
    std::vector<uint64_t> connections;
    for (auto& [connection, battle] : battles_) connections.push_back(connection);
    for (uint64_t connection : connections) Drop(connection, "server stopped");
    authorized_.Clear();
}

}  // namespace korv::testserver
