/*
 * Exercises the request layer of the client end to end, with a scripted peer in place of the
 * network. Most tests follow one path: Execute registers and sends a request, Answer makes the
 * peer reply with the same uid, and a host frame then runs callbacks, the server clock, re-sends
 * and the watchdog. ServerRequest keeps its state in statics, so the tests reset it around each
 * run and the order of calls inside a test matters. Time is simulated in frames of a quarter
 * second, which makes the periods exact. The last part swaps in a peer with real blocking waits to
 * check the network thread, then queries the layer with no transport at all.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/Clock.h"
#include "core/DeviceInfo.h"
#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "core/SceneLoading.h"
#include "data/serialization/Serializer.h"
#include "data/tables/GameParameters.h"
#include "protocol/messages/GameType.h"
#include "protocol/messages/operations/AuthorizationRequest.h"
#include "protocol/messages/operations/ClientIsAFKRequest.h"
#include "protocol/messages/operations/LogEventRequest.h"
#include "protocol/messages/operations/LoginRequest.h"
#include "protocol/messages/operations/BattleSessionRequests.h"
#include "protocol/session/ClientServices.h"
#include "protocol/session/PhotonClient.h"
#include "protocol/session/ServerRequest.h"
#include "protocol/session/SessionTestSupport.h"
#include "support/FakePeer.h"
#include "support/OnlineSession.h"

namespace KorvaneServer {
namespace {

using korv::net::StatusCode;
using korv::test::FakePeer;
using Operations::AbstractOperation;
using Operations::AbstractResponse;
using Operations::OperationCodes;

constexpr uint8_t kAfk = static_cast<uint8_t>(OperationCodes::ClientIsAFK);

// Fixture that starts each test online with empty request state and a repeat period of one second,
// which is four frames. Log and scene loads are captured so that tests can assert on them.
class ServerRequestOnlineTest : public korv::test::OnlineSessionTest {
protected:
    // The static state is cleared before going online, since a reset afterwards would discard the
    // connection just made. The parameters are saved before they are overwritten so that TearDown
    // can put them back.
    void SetUp() override {
        ServerRequest::ResetForTests();
        savedRepeatPeriod = GameParameters::serverRequestRepeatPeriod;
        savedBlockTime = GameParameters::applicationBlockTime;
        GameParameters::serverRequestRepeatPeriod = 1;  // seconds
        GoOnline();
    }
    // GameParameters are process-wide, so a value left changed here would alter the timing of
    // whichever test runs next.
    void TearDown() override {
        GameParameters::serverRequestRepeatPeriod = savedRepeatPeriod;
        GameParameters::applicationBlockTime = savedBlockTime;
        ServerRequest::ResetForTests();
    }

    // Delivers a successful reply (return code 0) in serialized form, as the base response class
    // whatever the operation. It only hands the reply to the peer: callbacks are checked after a
    // later frame or Update.
    void Answer(int64_t uid, uint8_t code = kAfk, int64_t serverTime = 5'000'000) {
        AbstractResponse answer(static_cast<OperationCodes>(code), uid);
        answer.serverTimestampUTC = serverTime;
        Peer().Respond(code, 0, *Utils::Serializer::ToData(answer));
    }
    int32_t savedRepeatPeriod = 0;
    int32_t savedBlockTime = 0;
    CapturingLogSink log;
    korv::RecordingSceneLoader scenes;
    // Declared after scenes because members are destroyed in reverse order, so the scope that
    // holds the pointer ends before the loader it points to.
    korv::ScopedSceneLoader scopedScenes{&scenes};
};

TEST_F(ServerRequestOnlineTest, AnAnswerRunsItsCallbackOnceAndReachesTheSceneListener) {
    auto afk = std::make_shared<Operations::ClientIsAFKRequest>();
    int callbacks = 0;
    ServerRequest::Execute(afk, [&](std::shared_ptr<AbstractResponse> r) {
        ++callbacks;
        EXPECT_EQ(r->requestUID, afk->requestUID);
    });
    EXPECT_TRUE(ServerRequest::IsPending(afk->requestUID));
    EXPECT_EQ(SentUids(kAfk), std::vector<int64_t>{afk->requestUID});
    // The frame that follows both takes in this answer and advances the clock by its own 0.25 s,
    // so 7,000,000 is read back as 7,000,250.
    Answer(afk->requestUID, kAfk, 7'000'000);
    host.Frame();
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(ServerRequest::IsPending(afk->requestUID));
    EXPECT_EQ(scene.ResponseCount(), 1u);
    EXPECT_EQ(ServerRequest::GetCurrentServerTimeInMillisUTC(), 7'000'000 + 250);  // then one frame's time
}

TEST_F(ServerRequestOnlineTest, TwoExecutesOfOneOperationRegisterOneEntryWithTheFirstCallback) {
    auto afk = std::make_shared<Operations::ClientIsAFKRequest>();
    std::vector<int> called;
    ServerRequest::Execute(afk, [&](std::shared_ptr<AbstractResponse>) { called.push_back(1); });
    // The same object carries the same requestUID, so this call meets the entry made by the first
    // one. The entry and its first callback stay, and the second callback is dropped.
    ServerRequest::Execute(afk, [&](std::shared_ptr<AbstractResponse>) { called.push_back(2); });
    EXPECT_EQ(ServerRequest::PendingRequestsCount(), 1u);
    Answer(afk->requestUID);
    host.Frame();
    EXPECT_EQ(called, std::vector<int>{1});
}

TEST_F(ServerRequestOnlineTest, AnAnswerHeldPastTheRepeatPeriodIsSentTwiceAndCalledBackOnce) {
    auto afk = std::make_shared<Operations::ClientIsAFKRequest>();
    int callbacks = 0;
    ServerRequest::Execute(afk, [&](std::shared_ptr<AbstractResponse>) { ++callbacks; });
    // Three frames stop one short of the one second period, which pins the re-send to the fourth
    // frame and not earlier.
    host.Frames(3);  // 0.75 s
    EXPECT_EQ(SentUids(kAfk).size(), 1u);
    host.Frame();  // 1 s: due
    EXPECT_EQ(SentUids(kAfk), (std::vector<int64_t>{afk->requestUID, afk->requestUID}));
    // Both copies sent get a reply. The first reply removes the entry along with its callback, so
    // the second finds nothing to call, yet both are passed to the scene listener, hence one
    // callback and two responses.
    Answer(afk->requestUID);
    Answer(afk->requestUID);
    host.Frames(2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(scene.ResponseCount(), 2u);
    EXPECT_EQ(ServerRequest::PendingRequestsCount(), 0u);
}

TEST_F(ServerRequestOnlineTest, ARequestWithoutACallbackIsResentUntilAnswered) {
    auto afk = std::make_shared<Operations::ClientIsAFKRequest>();
    ServerRequest::Execute(afk);
    // The first send plus re-sends at 1, 2 and 3 seconds make four.
    host.Frames(12);  // 3 s
    EXPECT_EQ(SentUids(kAfk).size(), 4u);
    Answer(afk->requestUID);
    // Two more seconds would bring two more re-sends if the entry were still pending, so an
    // unchanged count shows that the answer removed it even without a callback.
    host.Frames(8);
    EXPECT_EQ(SentUids(kAfk).size(), 4u);
    EXPECT_EQ(scene.ResponseCount(), 1u);
}

TEST_F(ServerRequestOnlineTest, ReconnectAuthorizeAndLoginAreNeverResentAndLogEventNeverRegistered) {
    // These three are tracked as pending like other requests but are left out of the periodic
    // re-send.
    const std::vector<std::shared_ptr<AbstractOperation>> once = {
        std::make_shared<Operations::ReconnectGameRequest>(), std::make_shared<Operations::AuthorizationRequest>(),
        std::make_shared<Operations::LoginRequest>()};
    for (const auto& request : once) ServerRequest::Execute(request);
    EXPECT_EQ(ServerRequest::PendingRequestsCount(), 3u);
    auto logEvent = std::make_shared<Operations::LogEventRequest>();
    ServerRequest::Execute(logEvent);
    EXPECT_EQ(ServerRequest::PendingRequestsCount(), 3u);
    // Taken after all the sends above, so whatever the next three repeat periods add would show as
    // a difference.
    const size_t sent = Peer().Sends().size();
    host.Frames(12);
    EXPECT_EQ(Peer().Sends().size(), sent);
    // A LogEvent answer sets the clock and goes nowhere else.
    Answer(logEvent->requestUID, static_cast<uint8_t>(OperationCodes::LogEvent), 9'000'000);
    // A zero step processes the answer without passing time, so the clock reads exactly the
    // server's value; a host frame would add 250.
    ServerRequest::Update(0);
    EXPECT_EQ(ServerRequest::GetCurrentServerTimeInMillisUTC(), 9'000'000);
    EXPECT_EQ(scene.ResponseCount(), 0u);
}

TEST_F(ServerRequestOnlineTest, AnAnswerOfAnUnknownUidRunsNoCallbackButReachesTheSceneListener) {
    int callbacks = 0;
    // A real request is left pending so that there is a callback that a mismatched answer could
    // wrongly run.
    ServerRequest::Execute(std::make_shared<Operations::ClientIsAFKRequest>(),
                           [&](std::shared_ptr<AbstractResponse>) { ++callbacks; });
    Answer(0);
    host.Frame();
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(scene.ResponseCount(), 1u);
    EXPECT_EQ(ServerRequest::PendingRequestsCount(), 1u);
}

TEST_F(ServerRequestOnlineTest, EveryPendingRequestIsCalledBackOnceWhateverOrderTheAnswersComeIn) {
    // Answers by place among three pending requests; a place answered twice finds its entry gone.
    const std::vector<std::vector<size_t>> orders = {{0, 1, 2}, {2, 1, 0}, {1, 1, 0, 2}, {2, 0, 0, 1}};
    // In the order {1, 1, 0, 2} the counters go 0,1,0 then 0,1,0 again, then 1,1,0 and 1,1,1: the
    // repeated answer changes nothing.
    for (const std::vector<size_t>& order : orders) {
        std::vector<std::shared_ptr<Operations::ClientIsAFKRequest>> requests;
        std::vector<int> callbacks(3, 0);
        for (size_t n = 0; n < 3; ++n) {
            requests.push_back(std::make_shared<Operations::ClientIsAFKRequest>());
            // The index is captured by value because n changes as the loop runs, while the
            // counters are captured by reference so that the checks below see the increments.
            ServerRequest::Execute(requests.back(),
                                   [&callbacks, n](std::shared_ptr<AbstractResponse>) { ++callbacks[n]; });
        }
        std::vector<bool> answered(3, false);
        for (size_t place : order) {
            Answer(requests[place]->requestUID);
            host.Frame();
            answered[place] = true;
            // All three requests are checked after each answer, so an answer that removed or
            // called a neighbour's entry would fail at once and not merely at the end.
            for (size_t n = 0; n < 3; ++n) {
                EXPECT_EQ(callbacks[n], answered[n] ? 1 : 0) << "request " << n;
                EXPECT_EQ(ServerRequest::IsPending(requests[n]->requestUID), !answered[n]) << "request " << n;
            }
        }
        EXPECT_EQ(ServerRequest::PendingRequestsCount(), 0u);
    }
}

TEST_F(ServerRequestOnlineTest, ARequestRegisteredAfterTheTableWasClearedIsCalledBack) {
    int dropped = 0, kept = 0;
    auto first = std::make_shared<Operations::ClientIsAFKRequest>();
    ServerRequest::Execute(first, [&](std::shared_ptr<AbstractResponse>) { ++dropped; });
    ServerRequest::ClearOneTimeResponseListener();
    // A late answer to a request whose entry was cleared must not bring back its callback, nor
    // disturb the registration that follows.
    Answer(first->requestUID);
    host.Frame();
    auto second = std::make_shared<Operations::ClientIsAFKRequest>();
    ServerRequest::Execute(second, [&](std::shared_ptr<AbstractResponse>) { ++kept; });
    Answer(second->requestUID);
    host.Frame();
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(ServerRequest::PendingRequestsCount(), 0u);
}

TEST_F(ServerRequestOnlineTest, AnAnswerWithoutTheServerTimeLeavesTheClockAlone) {
    // Gives the clock a known value to compare with, different from zero so that an overwrite by
    // the missing timestamp would show.
    korv::Clock::SetServerTimeMillis(4'000'000);
    auto response = std::make_shared<AbstractResponse>(OperationCodes::ClientIsAFK, 0);
    response->serverTimestampUTC = 0;
    // Calls the handler directly, with no peer and no frame, so no simulated time is added to the
    // clock.
    ServerRequest::HandleServerResponse(response);
    EXPECT_EQ(ServerRequest::GetCurrentServerTimeInMillisUTC(), 4'000'000);
    EXPECT_EQ(scene.ResponseCount(), 1u);
}

TEST_F(ServerRequestOnlineTest, ANonZeroReturnCodeDropsEveryPendingRequestAndLoadsTheConnectionScene) {
    int callbacks = 0;
    auto first = std::make_shared<Operations::ClientIsAFKRequest>();
    ServerRequest::Execute(first, [&](std::shared_ptr<AbstractResponse>) { ++callbacks; });
    ServerRequest::Execute(std::make_shared<Operations::ClientIsAFKRequest>(),
                           [&](std::shared_ptr<AbstractResponse>) { ++callbacks; });
    // The code 4 is a failure reply for the operation, not for one request: it carries no uid, and
    // both pending entries go.
    Peer().Respond(kAfk, 4);
    host.Frame();
    EXPECT_EQ(ServerRequest::PendingRequestsCount(), 0u);
    // The answer and the disconnect arrive after the failure. Neither may run a callback, and the
    // connection scene must still be loaded just once for the whole sequence.
    Answer(first->requestUID);
    Peer().Status(StatusCode::Disconnected);
    host.Frames(2);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(ServerRequest::GetConnectionState(), PhotonClientState::Disconnected);
    EXPECT_EQ(scenes.loadedLevels, (std::vector<std::string>{"ConnectionScene"}));
}

TEST_F(ServerRequestOnlineTest, AThrowingCallbackEndsTheSessionAndKeepsTheOtherRequests) {
    auto throwing = std::make_shared<Operations::ClientIsAFKRequest>();
    // The exception must not escape the frame. It is turned into a disconnect, and the entry of
    // the throwing request is already gone by then, which leaves the one other request pending.
    ServerRequest::Execute(throwing,
                           [](std::shared_ptr<AbstractResponse>) { throw korv::InvalidOperationException("bad"); });
    ServerRequest::Execute(std::make_shared<Operations::ClientIsAFKRequest>());
    Answer(throwing->requestUID);
    host.Frame();
    EXPECT_EQ(ServerRequest::PendingRequestsCount(), 1u);
    EXPECT_EQ(Peer().disconnects.load(), 1);
    // The peer records the disconnect call but does not report it by itself, so the test plays the
    // status that completes it.
    Peer().Status(StatusCode::Disconnected);
    host.Frame();
    EXPECT_EQ(scenes.loadedLevels, (std::vector<std::string>{"ConnectionScene"}));
}

TEST_F(ServerRequestOnlineTest, CanSendRequestNeedsAnUnpausedAuthorisedConnection) {
    EXPECT_TRUE(ServerRequest::CanSendRequest());
    // In the tutorial the pause leaves the wake-up flag false, in contrast to the PvP test below,
    // where the same call sets it and sends a request.
    ServerRequest::isTutorial = true;  // pausing changes only the flag
    ServerRequest::OnApplicationPause(true);
    EXPECT_TRUE(ServerRequest::IsPaused());
    EXPECT_FALSE(ServerRequest::CanSendRequest());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't send request! Paused: True, Connected: True, Authorized: True"));
    EXPECT_FALSE(korv::DeviceInfo::deviceWakeupFromSleep);
    ServerRequest::OnApplicationPause(false);
    // This state counts as connected but not yet authorised, so it isolates the third condition
    // now that the pause is lifted.
    ServerRequest::Transport()->SetState(PhotonClientState::EncryptionEstablished);
    EXPECT_FALSE(ServerRequest::CanSendRequest());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't send request! Paused: False, Connected: True, Authorized: False"));
}

TEST_F(ServerRequestOnlineTest, PausingInPvpSendsOneClientIsAfkAndTheWakeUpFlagLastsFiveSeconds) {
    // The test runs 60 frames, or 15 s, which would hold many re-sends at the fixture's one second
    // period and spoil the count of one.
    GameParameters::serverRequestRepeatPeriod = 1000;  // no re-sends in this test
    ServerRequest::SetPVP(true, GameType::UNDEFINED);
    ServerRequest::OnApplicationPause(true);
    EXPECT_EQ(SentUids(kAfk).size(), 1u);
    EXPECT_TRUE(korv::DeviceInfo::deviceWakeupFromSleep);
    // Ten seconds, twice the life of the flag, so a countdown that ran during the pause would have
    // cleared it.
    host.Frames(40);  // paused: the flag stays
    EXPECT_TRUE(korv::DeviceInfo::deviceWakeupFromSleep);
    ServerRequest::OnApplicationPause(false);
    EXPECT_EQ(SentUids(kAfk).size(), 1u);  // resuming sends nothing
    // The countdown starts on resume: 19 frames reach 4.75 s and the twentieth reaches 5 s
    // exactly.
    host.Frames(19);  // 4.75 s
    EXPECT_TRUE(korv::DeviceInfo::deviceWakeupFromSleep);
    host.Frame();  // 5 s
    EXPECT_FALSE(korv::DeviceInfo::deviceWakeupFromSleep);
}

TEST_F(ServerRequestOnlineTest, TheWatchdogDisconnectsAfterTheBlockTimeUnlessTheAwaitedAnswerCame) {
    // The dialog text is looked up by this key, so the store must be filled before the wait
    // starts. It is reset at the end because it is shared with other tests.
    korv::LocalizationStore::SetCurrent("English", {{"label_status_connecting", "Connecting..."}});
    // Milliseconds here, unlike the repeat period in seconds, so the watchdog is due on the fourth
    // frame.
    GameParameters::applicationBlockTime = 1000;
    // An empty answered means that the peer stays silent; fires tells whether the watchdog is
    // expected to disconnect.
    struct Case {
        const char* what;
        std::optional<OperationCodes> answered;
        bool fires;
    };
    const std::vector<Case> cases = {
        {"no answer", std::nullopt, true},
        {"another operation's answer (of the plain answer class)", OperationCodes::EndArenaGame, true},
        {"the awaited answer", OperationCodes::ClientIsAFK, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingProgressDialog progress;
        ScopedProgressDialog scopedProgress(progress);
        // One peer serves all the cases and its counter keeps growing, so each case compares
        // against its own starting value.
        const int disconnects = Peer().disconnects.load();
        scenes.loadedLevels.clear();
        ServerRequest::WaitForResponse(OperationCodes::ClientIsAFK, "Lobby");
        EXPECT_EQ(progress.shown, std::vector<std::string>{"Connecting..."});
        EXPECT_TRUE(log.Contains("Lobby:ClientIsAFK: waiting for response from server..."));
        // The uid 0 belongs to no request: a wait is matched by operation code, so an answer of
        // another operation leaves it running.
        if (c.answered) Answer(0, static_cast<uint8_t>(*c.answered));
        // At 0.75 s the watchdog is not yet due. An answered wait has already hidden its dialog,
        // while an unanswered one still shows it.
        host.Frames(3);
        EXPECT_EQ(Peer().disconnects.load(), disconnects);
        EXPECT_EQ(progress.hidden, c.fires ? 0 : 1) << "an answered wait hides its dialog";
        // The fourth frame reaches 1000 ms. Either way the dialog has then been hidden exactly
        // once, so an answered wait must not be closed a second time.
        host.Frame();
        EXPECT_EQ(Peer().disconnects.load() - disconnects, c.fires ? 1 : 0);
        EXPECT_EQ(progress.hidden, 1);
        EXPECT_EQ(scenes.loadedLevels, c.fires ? std::vector<std::string>{"ConnectionScene"} : std::vector<std::string>{});
        EXPECT_FALSE(ServerRequest::IsWaitingForResponse());
    }
    korv::LocalizationStore::ResetForTests();
}

TEST_F(ServerRequestOnlineTest, QueriesAndQuit) {
    EXPECT_TRUE(ServerRequest::IsConnected());
    EXPECT_TRUE(ServerRequest::IsAuthorized());
    EXPECT_EQ(ServerRequest::GetPing(), 1000);
    // The discount table is optional. An id missing from it and a missing table both read as a
    // discount of 0.
    ServerRequest::currentDiscounts = korv::Dictionary<int32_t, int32_t>{};
    ServerRequest::currentDiscounts->Add(3, 25);
    EXPECT_EQ(ServerRequest::GetDiscount(3), 25);
    EXPECT_EQ(ServerRequest::GetDiscount(4), 0);
    ServerRequest::currentDiscounts.reset();
    EXPECT_EQ(ServerRequest::GetDiscount(3), 0);
    ServerRequest::OnApplicationQuit();
    EXPECT_EQ(Peer().disconnects.load(), 1);
    // Asks for a disconnect again although quitting already did, and the two calls together load
    // the connection scene once.
    ServerRequest::OnCriticalError();
    EXPECT_EQ(Peer().disconnects.load(), 2);
    EXPECT_EQ(scenes.loadedLevels, (std::vector<std::string>{"ConnectionScene"}));
}

TEST_F(ServerRequestOnlineTest, AReauthorisationReachesTheSceneListenerOnTheNetworkThread) {
    auto afk = std::make_shared<Operations::ClientIsAFKRequest>();
    // Left unanswered on purpose, so that it is still pending when the connection fails and can be
    // sent again after the new authorisation.
    ServerRequest::Execute(afk);
    Peer().Status(StatusCode::ConnectionLost);
    host.Frame();
    ASSERT_EQ(ServerRequest::GetConnectionState(), PhotonClientState::ConnectionError);
    // Puts the transport back to the point just before authorisation, without playing a whole
    // reconnect.
    ServerRequest::Transport()->SetState(PhotonClientState::EncryptionEstablished);
    auto reconnect = std::make_shared<Operations::AuthorizationRequest>();
    reconnect->isRecconecting = true;
    ServerRequest::Execute(reconnect);
    // Drops the states recorded so far, so that what remains comes from the authorisation reply
    // alone.
    scene.stateThreads.clear();
    scene.states.clear();
    // The reply is given from a separate thread that plays the network thread. No frame runs
    // afterwards, so all that is checked below must happen inside this call.
    std::thread network([&] { Peer().Respond(static_cast<uint8_t>(OperationCodes::Authorize), 0); });
    // Read before the join, because a joined thread no longer has an id.
    const std::thread::id networkId = network.get_id();
    network.join();
    // An assert, not an expect, since the next check indexes the first entry and would read past
    // the end of an empty list.
    ASSERT_EQ(scene.states, std::vector<PhotonClientState>{PhotonClientState::Authorized});
    EXPECT_EQ(scene.stateThreads[0], networkId);
    EXPECT_EQ(SentUids(kAfk), (std::vector<int64_t>{afk->requestUID, afk->requestUID}));  // the failed one again
    EXPECT_EQ(scene.ResponseCount(), 0u);
    EXPECT_TRUE(ServerRequest::IsPending(reconnect->requestUID));  // that answer goes no further
}

TEST_F(ServerRequestOnlineTest, LaterConnectionsReuseTheTransport) {
    PhotonClient* transport = ServerRequest::Transport();
    // Lives on this test's stack and becomes the registered listener, which is why the network
    // thread is stopped before the test ends.
    korv::test::RecordingPhotonListener other;
    ServerRequest::Transport()->SetState(PhotonClientState::EncryptionEstablished);
    ServerRequest::ConnectToServer("localhost:2", &other, true, 10000, true);
    // Comparing addresses shows that the second connect kept the same transport object and
    // replaced just its listener.
    EXPECT_EQ(ServerRequest::Transport(), transport);
    EXPECT_EQ(ServerRequest::PhotonListener(), &other);
    EXPECT_EQ(Peer().Connects().at(0).application, "KorvaneLoginServer");
    ServerRequest::StopNetworkThread();
}

// A scripted peer that can rest: a rest ends when a request is sent or the peer is
// woken, else after the time asked. It records how each rest ended and, for each
// send, which rest came next.
class RestingPeer : public FakePeer {
public:
    using FakePeer::FakePeer;
    using Outcome = korv::net::WaitOutcome;

    // The predicate guards against spurious wake-ups and also catches a wake that came before the
    // rest began: work_ is already set, so the rest ends at once. Clearing it makes several wakes
    // before one rest count as one.
    std::optional<Outcome> WaitForWork(int longestMs) override {
        std::unique_lock lock(restLock_);
        const bool woken = restSignal_.wait_for(lock, std::chrono::milliseconds(longestMs), [&] { return work_; });
        work_ = false;
        rests_.push_back(woken ? Outcome::Work : Outcome::TimedOut);
        restsChanged_.notify_all();
        return rests_.back();
    }
    void Wake() override { EndRest(); }
    bool Send(uint8_t code, const korv::DataTable* table, bool reliable, uint8_t channel, bool encrypt) override {
        const bool sent = FakePeer::Send(code, table, reliable, channel, encrypt);
        {
            std::lock_guard lock(restLock_);
            // The number of rests ended so far is the index of the next one to end. With three
            // ended this stores 3, and the rest in progress will be recorded as rests_[3].
            nextRestAtSend_ = rests_.size();
        }
        // Called after the block above has released restLock_, since EndRest takes the same
        // non-recursive mutex.
        EndRest();
        return sent;
    }
    // How the first rest to end after the last send ended; nothing if none ended within the time.
    std::optional<Outcome> RestAfterLastSend(std::chrono::seconds most) {
        std::unique_lock lock(restLock_);
        // The wait needs both a send and a rest recorded after it. If the index stored is 3, it
        // holds once four rests are recorded; a timeout gives an empty result.
        if (!restsChanged_.wait_for(lock, most, [&] { return nextRestAtSend_ && rests_.size() > *nextRestAtSend_; }))
            return std::nullopt;
        return rests_[*nextRestAtSend_];
    }

private:
    void EndRest() {
        {
            std::lock_guard lock(restLock_);
            // Set under the lock so that a thread between checking the flag and going to sleep
            // cannot miss the change.
            work_ = true;
        }
        restSignal_.notify_all();
    }

    // Guards work_, rests_ and nextRestAtSend_, which the resting thread and the sending or
    // checking thread share.
    std::mutex restLock_;
    // Two signals for two waiters: restSignal_ ends a rest, restsChanged_ tells the test that a
    // rest has been recorded.
    std::condition_variable restSignal_, restsChanged_;
    bool work_ = false;
    std::vector<Outcome> rests_;
    // Empty until the first send, so RestAfterLastSend cannot mistake an earlier rest for the one
    // it looks for.
    std::optional<size_t> nextRestAtSend_;
};

// The network thread rests between services only while nothing is to be done: a request
// queued by the main thread ends the rest (it does not wait out the idle time).
TEST(NetworkThreadRestTest, AQueuedRequestEndsTheNetworkThreadsRest) {
    ServerRequest::ResetForTests();
    // A non-owning view of the peer, kept because the factory gives ownership away. It is atomic
    // so that it can be set and read across threads.
    std::atomic<RestingPeer*> peer{nullptr};
    // Must be installed before ConnectToServer, which is where the peer gets made; the assert
    // below confirms it.
    ServerRequest::SetTransportPeerFactory([&](korv::net::IPeerListener& listener) -> std::unique_ptr<ITransportPeer> {
        auto made = std::make_unique<RestingPeer>(listener);
        peer = made.get();
        return made;
    });
    korv::test::RecordingPhotonListener scene;
    korv::test::SessionHost host{0.25f};
    ServerRequest::ConnectToServer("localhost:1", &scene, true, 10000, false);
    ASSERT_NE(peer.load(), nullptr);
    peer.load()->Status(StatusCode::Connected);
    peer.load()->Status(StatusCode::EncryptionEstablished);
    host.Frames(2);
    // Sets the authorised state directly, skipping the login exchange that this test has no
    // interest in.
    ServerRequest::Transport()->SetState(PhotonClientState::Authorized);
    ServerRequest::isOfflinePlay = false;

    ServerRequest::Execute(std::make_shared<Operations::ClientIsAFKRequest>());
    // No frame runs in between, so Execute itself must have sent. Without a send the check below
    // would have no rest to look for and would wait out its ten seconds.
    ASSERT_EQ(peer.load()->Sends().size(), 1u);
    // Ten seconds is just an upper bound for a slow machine. A rest that ran out gives TimedOut
    // and no rest at all gives an empty result, and both fail the comparison.
    EXPECT_EQ(peer.load()->RestAfterLastSend(std::chrono::seconds(10)), RestingPeer::Outcome::Work);
    ServerRequest::ResetForTests();
}

TEST(ServerRequestWithoutTransportTest, QueriesAnswerForNoConnection) {
    ServerRequest::ResetForTests();
    EXPECT_FALSE(ServerRequest::IsConnected());
    EXPECT_FALSE(ServerRequest::IsAuthorized());
    EXPECT_EQ(ServerRequest::GetConnectionState(), PhotonClientState::None);
    EXPECT_EQ(ServerRequest::GetPing(), 0);
    ServerRequest::OnApplicationPause(true);  // no transport: only the flag
    EXPECT_TRUE(ServerRequest::IsPaused());
    EXPECT_FALSE(korv::DeviceInfo::deviceWakeupFromSleep);
    // The pause above is kept in static state, so it is cleared for whichever test comes next.
    ServerRequest::ResetForTests();
}

}  // namespace
}  // namespace KorvaneServer
