// The online session: the transport and its network thread, the re-sends of
// pending requests, the transport's listener, pause and resume, the watchdog.

#include <chrono>
#include <condition_variable>
#include <exception>
#include <thread>

#include "core/Clock.h"
#include "core/DeviceInfo.h"
#include "core/EnumNames.h"
#include "core/FrameTime.h"
#include "core/LoadedScene.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/SceneLoading.h"
#include "core/TextFormat.h"
#include "data/tables/GameParameters.h"
#include "protocol/messages/operations/ClientIsAFKRequest.h"
#include "protocol/session/ClientServices.h"
#include "protocol/session/PhotonClient.h"
#include "protocol/session/ServerRequest.h"

namespace KorvaneServer {

using Operations::OperationCodes;

namespace {

// Runs the online session on two threads. The network thread rests and services the client in a
// loop, and what arrives reaches the facade through FacadeListener. The frame thread calls Update,
// which sends overdue requests again, and UpdateRoutines, which runs the wake-up timer and the
// response watchdog. The two meet in the waiting flag and the awaited operation code: an answer
// only clears the flag, and the next frame hides the dialog. ConnectToServer has to come first,
// since before it there is no client and the queries give their idle values.
const std::string kConnectionScene = "ConnectionScene";

}  // namespace

// The transport's listener: the facade itself.
class FacadeListener : public IPhotonListener {
public:
    // An event that arrives while no listener is set is dropped. Responses do not depend on that
    // listener and go straight to the facade.
    void OnServerEvent(std::shared_ptr<Events::AbstractEvent> e) override {
        if (IPhotonListener* listener = ServerRequest::PhotonListener()) listener->OnServerEvent(std::move(e));
    }
    void OnServerResponse(std::shared_ptr<Operations::AbstractResponse> response) override {
        ServerRequest::HandleServerResponse(std::move(response));
    }
    void OnPhotonStateChanged(PhotonClientState state) override {
        Log::Debug("OnPhotonStateChanged: " + korv::EnumToString(state));
        // A re-authorisation answered (on the network thread); a failed or closed
        // connection is the connection flow's to handle, not the watchdog's.
        if (state == PhotonClientState::Authorized) ServerRequest::StopWaitingFor(OperationCodes::Authorize);
        // Clearing the flag makes the next UpdateRoutines hide the dialog and disarm the watchdog,
        // so it does not time out on a connection already known to be gone.
        if (state == PhotonClientState::ConnectionError || state == PhotonClientState::Disconnected)
            ServerRequest::_isWaitingForResponse = false;
        // The listener is told last. If it starts a new wait while handling the change, the lines
        // above can no longer clear that wait.
        if (IPhotonListener* listener = ServerRequest::PhotonListener()) listener->OnPhotonStateChanged(state);
        else Log::Debug("No listener to handle status change");
    }
};

namespace {

// The transport and the thread that services it. The thread stops before the
// transport goes, also at the end of the process. Between services it rests up
// to NETWORK_THREAD_SLEEP_MS: the rest is for idle polling, so a request queued
// or an answer arriving ends it at once; a connection object that cannot tell
// keeps the whole rest.
struct NetworkTransport {
    FacadeListener listener;
    TransportPeerFactory factory;
    std::unique_ptr<PhotonClient> client;
    std::thread thread;
    std::mutex stopLock;
    std::condition_variable stopSignal;
    bool stopping = false;

    ~NetworkTransport() {
        // Loop uses client without a null check, so the thread has to be joined before the client
        // is destroyed.
        StopThread();
        client.reset();
    }

    void StartThread() {
        // A thread stays joinable until StopThread joins it, so repeated connects keep using the
        // one thread. Resetting the flag below lets a stopped transport start again.
        if (thread.joinable()) return;
        {
            std::lock_guard lock(stopLock);
            stopping = false;
        }
        thread = std::thread([this] { Loop(); });
    }

    // The flag is set first, then both kinds of rest are ended: the signal wakes a wait on
    // stopSignal, and Wake is for one inside the client. Must not be called from the network
    // thread, which cannot join itself.
    void StopThread() {
        if (!thread.joinable()) return;
        {
            std::lock_guard lock(stopLock);
            stopping = true;
        }
        stopSignal.notify_all();
        if (client) client->Wake();
        thread.join();
    }

    bool Stopping() {
        std::lock_guard lock(stopLock);
        return stopping;
    }

    // False when the thread is to stop.
    bool Rest() {
        if (Stopping()) return false;
        if (!client->WaitForWork(ServerRequest::NETWORK_THREAD_SLEEP_MS)) {
            // The fallback for a client that cannot wait for work. The predicate checks the flag
            // under the lock, so a stop signalled just before the wait begins is not missed.
            std::unique_lock lock(stopLock);
            stopSignal.wait_for(lock, std::chrono::milliseconds(ServerRequest::NETWORK_THREAD_SLEEP_MS),
                                [this] { return stopping; });
        }
        return !Stopping();
    }

    // Each pass rests first and then services the client. Exceptions are logged and the loop goes
    // on, because one that left the thread's function would end the process. The only way out is
    // Rest giving false.
    void Loop() {
        for (;;) {
            try {
                if (!Rest()) return;
            } catch (const std::exception& e) {
                Log::Error("Network thread: " + Log::ToString(e));
            }
            try {
                client->Service();
            } catch (const std::exception& e) {
                Log::Error("Network thread: " + Log::ToString(e));
            }
        }
    }
};

NetworkTransport g_transport;

}  // namespace

// ---- pending requests ----

void ServerRequest::RequestResponse::ResetTimer() { _time = static_cast<float>(GameParameters::serverRequestRepeatPeriod); }

// These four codes are not sent again by the timer: their entries do not even count down. An entry
// without a request is not periodical either.
bool ServerRequest::RequestResponse::IsPeriodical() const {
    if (!request) return false;
    const OperationCodes code = request->operationCode();
    return code != OperationCodes::ReconnectGame && code != OperationCodes::Authorize &&
           code != OperationCodes::Login && code != OperationCodes::LogEvent;
}

// True once the time has run out. With 0.25 s left, a frame of 0.5 s brings _time to -0.25 and the
// request is due. The caller must then call ResetTimer, or the entry would be due again on every
// following frame.
bool ServerRequest::RequestResponse::Update(float dT) {
    if (!IsPeriodical()) return false;
    _time -= dT;
    return _time <= 0;
}

// ---- connection ----

void ServerRequest::ConnectToServer(const std::string& connectionString, IPhotonListener* listener, bool isTcp,
                                    int disconnectTimeoutInMs, bool isLogin) {
    // The client is created once and reused by later connects. It gets its listener before
    // Connect, so the first state changes are reported too, and it must exist before the thread
    // starts, because Loop relies on it.
    if (!g_transport.client) {
        g_transport.client = std::make_unique<PhotonClient>(g_transport.factory);
        g_transport.client->SetListener(&g_transport.listener);
    }
    SetPhotonListener(listener);
    g_transport.client->Connect(connectionString, isTcp, disconnectTimeoutInMs, isLogin);
    g_transport.StartThread();
}

// Closes the connection but keeps the client and its thread, so ConnectToServer can use both
// again.
void ServerRequest::Disconnect() {
    if (g_transport.client) g_transport.client->Disconnect();
}

void ServerRequest::OnCriticalError() {
    Disconnect();
    korv::SceneLoading::LoadConnectionScene();
}

PhotonClient* ServerRequest::Transport() { return g_transport.client.get(); }

// The factory is handed over when ConnectToServer creates the client, so it has to be set before
// the first connect.
void ServerRequest::SetTransportPeerFactory(TransportPeerFactory factory) { g_transport.factory = std::move(factory); }

void ServerRequest::StopNetworkThread() { g_transport.StopThread(); }

// ---- queries ----

bool ServerRequest::IsConnected() { return g_transport.client && g_transport.client->IsConnected(); }

bool ServerRequest::IsAuthorized() { return g_transport.client && g_transport.client->IsAuthorized(); }

PhotonClientState ServerRequest::GetConnectionState() {
    return g_transport.client ? g_transport.client->GetState() : PhotonClientState::None;
}

int ServerRequest::GetPing() { return g_transport.client ? g_transport.client->GetPing() : 0; }

int64_t ServerRequest::GetCurrentServerTimeInMillisUTC() { return korv::Clock::ServerTimeMillis(); }

// Gives 0 both when no discounts are loaded and when this id has none.
int32_t ServerRequest::GetDiscount(int32_t id) {
    if (!currentDiscounts) return 0;
    const int32_t* percent = currentDiscounts->Find(id);
    return percent ? *percent : 0;
}

// Both states are read once up front, so the log shows the same values the decision was made on.
// Each refusal is logged as an error, which makes this a check for the moment of sending rather
// than for polling.
bool ServerRequest::CanSendRequest() {
    const bool connected = IsConnected();
    const bool authorized = IsAuthorized();
    if (!_isPaused && connected && authorized) return true;
    Log::Error(korv::Format("Can't send request! Paused: {0}, Connected: {1}, Authorized: {2}",
                            korv::BoolToString(_isPaused), korv::BoolToString(connected),
                            korv::BoolToString(authorized)));
    return false;
}

// ---- frame updates ----

void ServerRequest::Update() { Update(korv::FrameTime::Next()); }

void ServerRequest::Update(float frameSeconds) {
    if (g_transport.client) g_transport.client->Update();
    // Server time also advances offline, as this comes before the offline return. A frame of 0.25
    // s adds 250 ms.
    korv::Clock::AdvanceServerTimeMillis(korv::ToInt64(static_cast<double>(frameSeconds) * 1000.0));
    // Offline the parked requests are answered in-process and nothing is sent again.
    if (isOfflinePlay) return;
    // Every change to the table happens on this thread; a re-send keeps its entry.
    std::vector<std::pair<std::shared_ptr<AbstractOperation>, ResponseListener>> due;
    for (auto& [uid, entry] : _requestsMap) {
        if (!entry.request) continue;
        if (!entry.Update(frameSeconds)) continue;
        entry.ResetTimer();
        // Due requests are collected first and executed after the loop, because Execute works on
        // the same table and a change to it during the iteration could invalidate the iterator.
        due.emplace_back(entry.request, entry.callback);
    }
    for (auto& [request, callback] : due) Execute(std::move(request), std::move(callback));
}

// Both timers use a negative value for "off" and count up from 0 in seconds.
void ServerRequest::UpdateRoutines(float frameSeconds) {
    if (_wakeupFromSleepTimer >= 0) {
        _wakeupFromSleepTimer += frameSeconds;
        if (_wakeupFromSleepTimer >= WAKEUP_FROM_SLEEP_SECONDS) {
            korv::DeviceInfo::deviceWakeupFromSleep = false;
            _wakeupFromSleepTimer = -1;
        }
    }
    if (_responseWatchdog < 0) return;
    // The answer may have cleared the flag on the network thread. The dialog is hidden here
    // instead, on the next frame.
    if (!_isWaitingForResponse) {
        _responseWatchdog = -1;
        ClientServices::ProgressDialog().Hide();
        return;
    }
    _responseWatchdog += frameSeconds;
    // applicationBlockTime is in milliseconds: a value of 20000 lets the wait last 20 s. Past
    // that, the wait is cancelled before disconnecting, so the timeout is handled once.
    if (_responseWatchdog < static_cast<float>(GameParameters::applicationBlockTime) / 1000.0f) return;
    _responseWatchdog = -1;
    _isWaitingForResponse = false;
    ClientServices::ProgressDialog().Hide();
    Log::Warning("No response from the server to " + korv::EnumToString(_operationCode.load()) + " in " +
                 std::to_string(GameParameters::applicationBlockTime) + " ms");
    Disconnect();
    // Skipped when the connection scene is already open, so that it is not loaded over itself.
    if (LoadedScene::Name() != kConnectionScene) korv::SceneLoading::LoadConnectionScene();
}

void ServerRequest::WaitForResponse(OperationCodes operationCode, const std::string& logString) {
    // The code is stored before the flag is raised, so StopWaitingFor on the other thread does not
    // compare a raised flag with the previous operation's code.
    _operationCode = operationCode;
    _isWaitingForResponse = true;
    Log::Debug(logString + ":" + korv::EnumToString(operationCode) + ": waiting for response from server...");
    ClientServices::ProgressDialog().Show(LocalizationUtils::LocalizeText("label_status_connecting"));
    // One watchdog: arming it again starts its time anew.
    _responseWatchdog = 0;
}

void ServerRequest::StopWaitingFor(OperationCodes code) {
    // Only the operation waited for last can end the wait: a late Authorize answer does not stop a
    // wait for Login.
    if (_operationCode.load() == code) _isWaitingForResponse = false;
}

// ---- the application's life ----

void ServerRequest::OnApplicationPause(bool paused) {
    // Set before the early return, so CanSendRequest refuses during a pause even in the tutorial
    // or without a client.
    _isPaused = paused;
    Log::Debug(std::string("ServerRequest paused: ") + korv::BoolToString(paused));
    if (!g_transport.client || isTutorial) return;
    // Up from the pause until WAKEUP_FROM_SLEEP_SECONDS of frames after the
    // resume: the timer starts anew at every resume.
    korv::DeviceInfo::deviceWakeupFromSleep = true;
    // Pausing turns the timer off, so the wake-up mark cannot expire while the application sleeps.
    // Resuming starts it at 0, and UpdateRoutines clears the mark when the time is up.
    _wakeupFromSleepTimer = paused ? -1 : 0;
    if (paused && IsPvp()) Execute(std::make_shared<Operations::ClientIsAFKRequest>());
}

void ServerRequest::OnApplicationQuit() { Disconnect(); }

void ServerRequest::ResetOnlineForTests() {
    // The thread goes first, as it still uses the client that the next line destroys. The
    // remaining lines put the session's shared state back to idle values, with both timers at -1.
    g_transport.StopThread();
    g_transport.client.reset();
    g_transport.factory = {};
    ClearOneTimeResponseListener();
    isPlayingFromLobby = false;
    isTutorial = false;
    isAnalyticsEnabled = true;
    opponentData.reset();
    currentDiscounts.reset();
    currentAntiDiscounts.clear();
    currentDiscountsEndDay = 0;
    currentAntiDiscountsEndDay = 0;
    BattlePassData.reset();
    _lastAuthorizationTime = 0;
    _isPaused = false;
    _isWaitingForResponse = false;
    _operationCode = OperationCodes::AbortGame;
    _wakeupFromSleepTimer = -1;
    _responseWatchdog = -1;
    korv::DeviceInfo::deviceWakeupFromSleep = false;
}

}  // namespace KorvaneServer
