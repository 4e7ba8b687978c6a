#include "protocol/session/ServerRequest.h"

#include <atomic>

#include "core/Clock.h"
#include "core/Exceptions.h"
#include "core/FrameTime.h"
#include "core/Log.h"
#include "core/ScratchBytes.h"
#include "core/TextFormat.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/KeyedCopy.h"
#include "data/serialization/Serializer.h"
#include "data/serialization/TableIndex.h"
#include "data/serialization/ValueWire.h"
#include "protocol/messages/LocalBattle.h"
#include "protocol/session/AccountUtilsSession.h"
#include "protocol/session/LocalBattleFiles.h"
#include "protocol/session/LocalGameService.h"
#include "protocol/session/PhotonClient.h"
#include "rules/engine/AbstractGameOperation.h"

namespace KorvaneServer {

namespace {

// The account rules send through this facade from the start of any program
// that holds the session (installed here, so no program links the facade
// without its requests).
[[maybe_unused]] const bool g_accountRequestsInstalled =
    (AccountSessionRequests::SetCurrent(&GameData::AccountUtilsSession::FacadeRequests()), true);

// The facade's answers to the battle commands' hooks.
class SessionLocalBattle : public ILocalBattle {
public:
    void OnGameAborted() override { ServerRequest::OnGameAborted(); }
    void OnGameRestarted() override { ServerRequest::OnGameRestarted(); }
    void OnArenaGameEnded() override { ServerRequest::OnArenaGameEnded(); }
    void OnGameReady() override { ServerRequest::OnGameReady(); }
    void OnMainHeroRevived() override { ServerRequest::OnMainHeroRevived(); }
    void ExecuteGameOperation(std::shared_ptr<GameOperations::AbstractGameOperation> request) override {
        ServerRequest::ExecuteGameOperation(std::move(request));
    }
};

SessionLocalBattle g_localBattle;

// How many entries the table of one-time listeners holds: set with every change of the
// table, under its lock, and read without it, so that an answer nobody waits for (every
// answer of the local battle) passes by the lock. An entry is added before its request is
// sent, so its answer always finds the count raised.
std::atomic<size_t> g_listenerEntries{0};

// A new object of the operation's class filled from its protocol table: what a
// server would have received. The UID travels in the table. The copy is made
// straight from the keyed fields where that gives what the table's bytes give;
// else the table goes through its wire bytes straight from and to the fields,
// checked as a server checks a request's table.
std::unique_ptr<Operations::AbstractOperation> CopyThroughWire(const Operations::AbstractOperation& operation) {
    const korv::ClassInfo& info = operation.GetClassInfo();
    if (!info.create)
        throw korv::InvalidOperationException(
            korv::Format("{0} has no parameterless constructor and cannot run in-process", info.name));
    std::unique_ptr<korv::Serializable> copy = info.create();
    // Straight from the keyed fields where that gives what the bytes give.
    if (korv::serialization::CopyTableKeyed(operation, *copy))
        return std::unique_ptr<Operations::AbstractOperation>(static_cast<Operations::AbstractOperation*>(copy.release()));
    copy = info.create();
    korv::ScratchBytes scratch;
    korv::Bytes& table = *scratch;
    Utils::Serializer::WriteWireTable(table, operation);
    korv::BinaryReader check{std::span<const uint8_t>(table)};
    korv::wire::ElementBudget budget;
    korv::wire::TableIndex index;
    korv::wire::SkipTableAt(check, budget, index);
    if (table.front() != 0) korv::serialization::FromCheckedWireTable(table, *copy, index);  // a count of 0 is one byte 0
    return std::unique_ptr<Operations::AbstractOperation>(static_cast<Operations::AbstractOperation*>(copy.release()));
}

}  // namespace

std::shared_ptr<ServerRequest::AbstractResponse> ServerRequest::AnswerInProcess(AbstractOperation& request) {
    std::optional<Service::ServiceAnswer> answer = LocalGameService::Answer(request);
    if (!answer) return request.ExecuteLocal();
    if (!answer->Refused()) return std::move(answer->response);
    // As a server's error answer: nobody hears of it, its listener is dropped.
    Log::Error(korv::Format("GameService refused {0} (return code {1}): {2}", korv::EnumToString(request.operationCode()),
                            static_cast<int32_t>(answer->returnCode), answer->message));
    std::lock_guard lock(_requestsMapLock);
    _requestsMap.Remove(request.requestUID);
    g_listenerEntries.store(_requestsMap.Count(), std::memory_order_release);
    return nullptr;
}

void ServerRequest::InstallLocalBattleHooks() { LocalBattle::Set(&g_localBattle); }

void ServerRequest::Execute(std::shared_ptr<AbstractOperation> operation, ResponseListener listener) {
    if (!operation) throw korv::ArgumentNullException("Execute: the operation is null");
    Dispatch(std::move(operation), std::move(listener), false);
}

void ServerRequest::Dispatch(std::shared_ptr<AbstractOperation> operation, ResponseListener listener,
                             bool isGameOperation) {
    if (isOfflinePlay) {
        // Offline the listener waits for the in-process answer as it would for the server's;
        // a request without one (every battle command) leaves no entry.
        InstallLocalBattleHooks();
        if (listener) LocalSetOneTimeResponseListener(std::move(listener), operation->requestUID, operation);
        _delayedRequests.push_back({LOCAL_REQUEST_DELAY, std::move(operation), _parkedCount++, isGameOperation});
        return;
    }
    PhotonClient* transport = Transport();
    if (!transport)
        throw korv::InvalidOperationException(korv::Format(
            "Can't execute {0}: not connected", korv::EnumToString(operation->operationCode())));
    if (operation->operationCode() != Operations::OperationCodes::LogEvent)
        LocalSetOneTimeResponseListener(std::move(listener), operation->requestUID, operation);
    transport->ExecuteRequest(std::move(operation));
}

void ServerRequest::ExecuteGameOperation(std::shared_ptr<GameOperations::AbstractGameOperation> request) {
    if (!request) throw korv::ArgumentNullException("ExecuteGameOperation: the request is null");
    request->unitTurnIndex = unitTurnIndex;
    Dispatch(std::move(request), {}, true);
}

void ServerRequest::HandleServerResponse(std::shared_ptr<AbstractResponse> response) {
    if (!response) return;
    // An answer without the server's time carries 0: the clock keeps its estimate.
    if (response->serverTimestampUTC > 0) korv::Clock::SetServerTimeMillis(response->serverTimestampUTC);
    if (response->code() == Operations::OperationCodes::LogEvent) return;
    StopWaitingFor(response->code());
    ResponseListener callback;
    if (g_listenerEntries.load(std::memory_order_acquire) != 0) {
        std::lock_guard lock(_requestsMapLock);
        if (RequestResponse* entry = _requestsMap.Find(response->requestUID)) {
            callback = std::move(entry->callback);
            _requestsMap.Remove(response->requestUID);
            g_listenerEntries.store(_requestsMap.Count(), std::memory_order_release);
        }
    }
    if (callback) callback(response);
    if (IPhotonListener* listener = PhotonListener()) listener->OnServerResponse(std::move(response));
}

void ServerRequest::LocalSetOneTimeResponseListener(ResponseListener callback, int64_t requestUID,
                                                    std::shared_ptr<AbstractOperation> request) {
    if (requestUID == -1) return;
    std::lock_guard lock(_requestsMapLock);
    if (_requestsMap.ContainsKey(requestUID)) return;
    RequestResponse entry{std::move(request), std::move(callback), 0};
    entry.ResetTimer();
    _requestsMap.Add(requestUID, std::move(entry));
    g_listenerEntries.store(_requestsMap.Count(), std::memory_order_release);
}

void ServerRequest::ClearOneTimeResponseListener() {
    std::lock_guard lock(_requestsMapLock);
    _requestsMap.Clear();
    g_listenerEntries.store(0, std::memory_order_release);
}

void ServerRequest::DropParkedRequests() {
    std::lock_guard lock(_requestsMapLock);
    for (const DelayedRequest& parked : _delayedRequests) {
        const RequestResponse* entry = parked.request ? _requestsMap.Find(parked.request->requestUID) : nullptr;
        if (entry && entry->request == parked.request) _requestsMap.Remove(parked.request->requestUID);
    }
    g_listenerEntries.store(_requestsMap.Count(), std::memory_order_release);
    _delayedRequests.clear();
}

size_t ServerRequest::PendingRequestsCount() {
    std::lock_guard lock(_requestsMapLock);
    return _requestsMap.Count();
}

bool ServerRequest::IsPending(int64_t requestUID) {
    std::lock_guard lock(_requestsMapLock);
    return _requestsMap.ContainsKey(requestUID);
}

void ServerRequest::LocalUpdate() { LocalUpdate(korv::FrameTime::Next()); }

void ServerRequest::LocalUpdate(float frameSeconds) {
    const uint64_t parkedBeforeWalk = _parkedCount;
    for (size_t i = 0; i < _delayedRequests.size();) {
        DelayedRequest& entry = _delayedRequests[i];
        if (entry.order >= parkedBeforeWalk) break;  // parked during this walk: next frame
        entry.time -= frameSeconds;
        if (entry.time > 0) {
            ++i;
            continue;
        }
        std::shared_ptr<AbstractOperation> parked = std::move(entry.request);
        const bool isGameOperation = entry.isGameOperation;
        _delayedRequests.erase(_delayedRequests.begin() + static_cast<std::ptrdiff_t>(i));
        // Owned here alone: the copy lives until its answer has been handled.
        const std::unique_ptr<AbstractOperation> copy = CopyThroughWire(*parked);
        std::shared_ptr<AbstractResponse> response;
        // The copy is made by the class info of the parked operation: of its class, or of the
        // nearest base with an info of its own, which for a battle command is a battle command too.
        auto* command = isGameOperation ? static_cast<GameOperations::AbstractGameOperation*>(copy.get())
                                        : korv::ClassCast<GameOperations::AbstractGameOperation>(copy.get());
        if (command && _serverGameLogic) {
            std::shared_ptr<ServerGameLogic> engine = _serverGameLogic;  // an abort drops the session's hold
            response = command->Execute(*engine);
        } else {
            response = AnswerInProcess(*copy);
        }
        HandleServerResponse(std::move(response));
        // The execution may have emptied or grown the list; the walk goes on from
        // the entry now at i.
    }
}

std::string ServerRequest::SavedGameFileName(const std::string& sceneName) {
    bool refused = sceneName.find("..") != std::string::npos;
    for (unsigned char c : sceneName) refused = refused || c == '/' || c == '\\' || c < 0x20 || c == 0x7F;
    if (refused)
        throw korv::ArgumentException(
            korv::Format("The scene name \"{0}\" is not a plain file name (a path separator, \"..\" or a "
                         "control character)",
                         sceneName));
    return sceneName + "_saved_game";
}

void ServerRequest::ResetForTests() {
    isOfflinePlay = true;
    recievedTeam = 0;
    recievedTeamsHumanity.Clear();
    missionData.reset();
    unitTurnIndex = 0;
    calculatedCardActionRewards.Clear();
    _serverGameLogic.reset();
    _checkedSavedGame.clear();
    _delayedRequests.clear();
    korv::Clock::SetServerTimeMillis(0);
    ResetOnlineForTests();
    BattleSession::ResetForTests();
    LocalBattleFiles::Drop();
    LocalGameService::Drop();
}

}  // namespace KorvaneServer
