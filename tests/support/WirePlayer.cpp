/*
 * Drives a client connection by servicing it from the test, and picks battle commands with the AI.
 * The peer's callbacks only record: messages go into received_, status changes into three flags.
 * Until services the peer and re-tests a condition over that record, and the sign-in, mission
 * start and answer lookup are built on it. Events and GameEndedWinner decode the recorded tables
 * afterwards. BattleDriver does not use the connection: it reads the engine's board and returns a
 * command to the caller.
 */
#include "support/WirePlayer.h"

#include <atomic>
#include <thread>

#include "data/serialization/Serializer.h"
#include "protocol/messages/ResponseFactory.h"
#include "protocol/messages/events/GameEndedEvent.h"
#include "protocol/messages/operations/AuthorizationRequest.h"
#include "protocol/messages/operations/StartGameRequest.h"
#include "rules/ai/Brain.h"
#include "rules/engine/GameOperations.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/engine/UseCardRequest.h"
#include "rules/units/ServerUnit.h"

namespace korv::test {

using KorvaneServer::Utils::Serializer;
namespace ops = KorvaneServer::Operations;

namespace {
// The server keeps an answer per UID: every player of the process sends UIDs of its own.
std::atomic<int64_t> lastUid{0};
}  // namespace

WirePlayer::WirePlayer(const std::string& address, const std::string& caFile) {
    net::PeerSettings settings;
    settings.caFile = caFile;
    peer_ = std::make_unique<net::Peer>(*this, settings);
    peer_->Connect(address, "KorvaneServer", true, 10000, 1);
    // Encryption is asked for only after this wait. Both waits also end when closed_ is set, so a
    // reported failure does not use up the ten seconds; a failed wait does not throw here, and
    // Closed tells the caller.
    Until([&] { return connected_ || closed_; });
    peer_->EstablishEncryption();
    Until([&] { return encrypted_ || closed_; });
}

WirePlayer::~WirePlayer() = default;

void WirePlayer::OnOperationResponse(uint8_t code, int16_t returnCode, const std::string&, DataTable table) {
    received_.push_back({false, code, returnCode, std::move(table)});
}

void WirePlayer::OnStatusChanged(net::StatusCode status) {
    using net::StatusCode;
    // Nothing sets closed_ back to false, so once a connection has ended, later calls of AnswerTo
    // look through the record once and return.
    if (status == StatusCode::Connected) connected_ = true;
    else if (status == StatusCode::EncryptionEstablished) encrypted_ = true;
    else if (status == StatusCode::Disconnected || status == StatusCode::ConnectFailed ||
             status == StatusCode::ConnectionLost || status == StatusCode::ClosedByServer ||
             status == StatusCode::Timeout)
        closed_ = true;
}

void WirePlayer::OnEvent(DataTable table) { received_.push_back({true, 0, 0, std::move(table)}); }

int64_t WirePlayer::Send(ops::AbstractOperation& operation) {
    // The increment is one atomic step, so players on different threads get different UIDs; the
    // first is 1. nextUid_ keeps the UID just used, for LastUid.
    operation.requestUID = nextUid_ = ++lastUid;
    ops::OperationRequest request = operation.ToClientRequest();
    peer_->Send(request.operationCode, &request.parameters, true, 0, true);
    return nextUid_;
}

int64_t WirePlayer::SendCode(uint8_t code) {
    DataTable table;
    nextUid_ = ++lastUid;
    table.Add(ops::AbstractOperation::KEY_REQUEST_UID, Value(nextUid_));
    peer_->Send(code, &table, true, 0, true);
    return nextUid_;
}

bool WirePlayer::Until(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    // The condition is tested before the clock, so one that already holds succeeds without
    // servicing, even with a zero time-out.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        peer_->Service();
        if (!condition()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

const WirePlayer::Received* WirePlayer::AnswerTo(int64_t uid) {
    const Received* found = nullptr;
    Until([&] {
        // An answer without the UID key, or with a value of another type, is passed over. The scan
        // does not stop at a match, so the latest answer with the UID wins.
        for (const Received& r : received_) {
            if (r.isEvent) continue;
            const Value* key = r.table.Find(ops::AbstractOperation::KEY_REQUEST_UID);
            const int64_t* value = key ? key->As<int64_t>() : nullptr;
            if (value && *value == uid) found = &r;
        }
        return found != nullptr || closed_;
    });
    // Points into received_, so it is valid only until the next message is recorded, when the
    // vector may move its elements. Copy what is needed before servicing again.
    return found;
}

bool WirePlayer::Authorize(const std::string& login) {
    ops::AuthorizationRequest request;
    request.login = login;
    const Received* answer = AnswerTo(Send(request));
    return answer && answer->returnCode == 0;
}

const WirePlayer::Received* WirePlayer::StartMission(int32_t missionId, int32_t currentWave, bool isPvp) {
    ops::StartGameRequest request;
    request.missionId = missionId;
    request.currentWave = currentWave;
    request.isPvp = isPvp;
    request.selectedArmor = kArmor;
    return AnswerTo(Send(request));
}

void WirePlayer::Disconnect() {
    peer_->Disconnect();
    Until([&] { return closed_; }, std::chrono::seconds(2));
}

std::vector<std::shared_ptr<KorvaneServer::Events::AbstractEvent>> WirePlayer::Events() const {
    std::vector<std::shared_ptr<KorvaneServer::Events::AbstractEvent>> events;
    for (const Received& r : received_) {
        if (!r.isEvent) continue;
        std::unique_ptr<Serializable> read = Serializer::DeserializeValue(
            KorvaneServer::Events::AbstractEvent::StaticClassInfo(), Value(DataTable(r.table)));
        // The downcast relies on the AbstractEvent class info passed above. A null result would
        // stay in the list as a null entry, keeping the arrival order.
        events.emplace_back(static_cast<KorvaneServer::Events::AbstractEvent*>(read.release()));
    }
    return events;
}

namespace {

std::optional<int32_t> WinnerIn(const KorvaneServer::Events::AbstractEvent& e) {
    if (const auto* ended = dynamic_cast<const KorvaneServer::Events::GameEndedEvent*>(&e)) return ended->winnerTeamId;
    const auto* game = dynamic_cast<const KorvaneServer::Events::AbstractGameEvent*>(&e);
    if (!game || !game->triggeredEvents) return std::nullopt;
    // Searches depth first: an event triggered by a triggered event is found as well, and the
    // first winner in list order is returned.
    for (const auto& triggered : *game->triggeredEvents)
        if (std::optional<int32_t> winner = triggered ? WinnerIn(*triggered) : std::nullopt) return winner;
    return std::nullopt;
}

}  // namespace

std::optional<int32_t> WirePlayer::GameEndedWinner() const {
    for (const Received& r : received_) {
        if (r.isEvent) {
            std::unique_ptr<Serializable> read = Serializer::DeserializeValue(
                KorvaneServer::Events::AbstractEvent::StaticClassInfo(), Value(DataTable(r.table)));
            const auto* e = dynamic_cast<const KorvaneServer::Events::AbstractEvent*>(read.get());
            if (std::optional<int32_t> winner = e ? WinnerIn(*e) : std::nullopt) return winner;
            continue;
        }
        std::unique_ptr<ops::AbstractResponse> response = ResponseOf(r);
        if (!response || !response->triggeredEvents) continue;
        for (const auto& triggered : *response->triggeredEvents)
            if (std::optional<int32_t> winner = triggered ? WinnerIn(*triggered) : std::nullopt) return winner;
    }
    return std::nullopt;
}

std::unique_ptr<ops::AbstractResponse> ResponseOf(const WirePlayer::Received& answer) {
    return ops::ResponseFactory::CreateOperationResponse(static_cast<ops::OperationCodes>(answer.code), &answer.table);
}

struct BattleDriver::State {
    const KorvaneServer::GameData::LevelData* level = nullptr;
    std::unique_ptr<KorvaneServer::AI::Brain> brain;
    int32_t turnIndex = -1;
};

BattleDriver::BattleDriver() : state_(std::make_unique<State>()) {}
BattleDriver::~BattleDriver() = default;

std::unique_ptr<KorvaneServer::GameOperations::AbstractGameOperation> BattleDriver::Next(
    KorvaneServer::ServerGameLogic& engine) {
    KorvaneServer::ServerUnit* unit = engine.GetCurrentUnit();
    if (!unit || !engine.GetLevel()) return nullptr;
    if (state_->level != engine.GetLevel()) {
        state_->level = engine.GetLevel();
        state_->brain = std::make_unique<KorvaneServer::AI::Brain>(engine.GetLevel());
        // Makes the next step hand the unit to the new brain. Without it, a battle starting at
        // turn 0 after one left at turn 0 would look unchanged, and the new brain would think
        // without SetUnit having been called.
        state_->turnIndex = -1;
    }
    if (state_->turnIndex != engine.UnitTurnIndex()) {
        state_->brain->SetUnit(unit);
        state_->turnIndex = engine.UnitTurnIndex();
    }
    std::unique_ptr<KorvaneServer::GameOperations::AbstractGameOperation> command = state_->brain->Think(false);
    // A move the engine would refuse ends the unit's turn instead, as the battle runner plays it.
    namespace gameops = KorvaneServer::GameOperations;
    if (auto* use = dynamic_cast<gameops::UseCardRequest*>(command.get());
        use && use->action == KorvaneServer::Operations::UseCardActionCodes::ACTION_MOVE) {
        const auto* card = unit->GetCard(use->cardIndex);
        KorvaneServer::GameData::CellData* target = engine.GetLevel()->GetCell(use->targetCellI, use->targetCellJ);
        // A missing card or cell counts as a refusal, as does a CheckMove result that tests true.
        // Only moves are tested here.
        if (!card || !target || gameops::UseCardRequest::CheckMove(unit, card, target, *engine.GetLevel(), false))
            command.reset();
    }
    // The command is null both when Think gave nothing and when a move was dropped, so with a
    // current unit and a level the caller gets a command either way.
    if (!command) command = std::make_unique<gameops::EndTurnRequest>();
    command->unitTurnIndex = engine.UnitTurnIndex();
    return command;
}

}  // namespace korv::test
