/*
 * Runs a Peer against a TestServer in the same process over real local connections and checks what
 * each side sees. The peer calls its listener only from within Service(), so a test starts
 * something, services the peer until the result shows, and then reads the records of the listener
 * and the server. Two clocks are in play: the peer's time-outs follow a manual clock that moves
 * when a test advances it, while waits for the sockets use real time. Each Peer is local to its
 * test, so it is gone before the listener, the clock and the server it uses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/Exceptions.h"
#include "protocol/net/Peer.h"
#include "protocol/net/ValueCodec.h"
#include "support/SilentServer.h"
#include "tools/testserver/TestServer.h"

namespace korv::net {
namespace {

using namespace std::chrono_literals;
using testserver::kGameRole;
using testserver::kLoginRole;
using testserver::TestServer;

// Socket waits end after this long.
constexpr auto kDeadline = 5s;

// Keeps what one call of OnOperationResponse delivered, so that tests can check it after Service()
// has returned.
struct Response {
    uint8_t code;
    int16_t returnCode;
    std::string debugMessage;
    DataTable table;
};

// Stores each callback in the order it came. There is no lock, so a test may read the records only
// on the thread that services the peer, or after joining that thread.
class RecordingListener : public IPeerListener {
public:
    void DebugReturn(const std::string& text) override { Record().debug.push_back(text); }
    void OnOperationResponse(uint8_t code, int16_t returnCode, const std::string& debugMessage,
                             DataTable table) override {
        Record().responses.push_back({code, returnCode, debugMessage, std::move(table)});
        // Runs after the response is stored, so the hook can already see it. The hook is still
        // inside Service(), which lets a test send from within a callback.
        if (onResponse) onResponse();
    }
    void OnStatusChanged(StatusCode status) override { Record().statuses.push_back(status); }
    void OnEvent(DataTable table) override { Record().events.push_back(std::move(table)); }

    std::vector<StatusCode> statuses;
    std::vector<Response> responses;
    std::vector<DataTable> events;
    std::vector<std::string> debug;
    std::vector<std::thread::id> threads;
    std::function<void()> onResponse;

private:
    // Notes the calling thread before the callback stores its data. As the callbacks all go
    // through here, the size of threads is also the number of callbacks so far.
    RecordingListener& Record() {
        threads.push_back(std::this_thread::get_id());
        return *this;
    }
};

class PeerTest : public ::testing::Test {
protected:
    // The peer accepts certificates of this fixture's server and takes its time from the manual
    // clock. Tests change the returned copy before building their peer.
    PeerSettings Settings() {
        PeerSettings settings;
        settings.caFile = server.CaFile().string();
        settings.clock = &clock;
        return settings;
    }

    // Services the peer until the condition holds or the deadline passes.
    bool ServiceUntil(Peer& peer, const std::function<bool()>& condition) {
        // This deadline needs the real clock. The fixture's own clock stands still unless a test
        // moves it, so a wait on it would never end.
        const auto deadline = std::chrono::steady_clock::now() + kDeadline;
        while (std::chrono::steady_clock::now() < deadline) {
            peer.Service();
            if (condition()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
    // Searches the whole history, so a status reported earlier satisfies it at once. It cannot be
    // used to wait for the same status a second time.
    bool ServiceUntilStatus(Peer& peer, StatusCode status) {
        return ServiceUntil(peer, [&] {
            return std::find(listener.statuses.begin(), listener.statuses.end(), status) != listener.statuses.end();
        });
    }
    // Works only for a peer built with the fixture's listener, because that is where the status is
    // looked up. A failed assertion here leaves this helper but not the calling test, which goes
    // on and fails at its later checks.
    void ConnectGame(Peer& peer) {
        peer.Connect(server.LocalhostAddress(), kGameRole, true, 10000, 1);
        ASSERT_TRUE(ServiceUntilStatus(peer, StatusCode::Connected));
    }
    // The connection ends as lost, with the reason as debug text, and the server
    // is told of a protocol error.
    void ExpectProtocolError(Peer& peer, const std::string& reason) {
        // The reason is looked up as the last debug text, so nothing else may write debug text
        // after the loss.
        ASSERT_TRUE(ServiceUntilStatus(peer, StatusCode::ConnectionLost));
        ASSERT_FALSE(listener.debug.empty());
        EXPECT_NE(listener.debug.back().find("Protocol error"), std::string::npos) << listener.debug.back();
        EXPECT_NE(listener.debug.back().find(reason), std::string::npos) << listener.debug.back();
        // The server takes in the close on its own time, possibly after the peer has reported the
        // loss, hence the wait.
        ASSERT_TRUE(server.WaitUntil([&] { return !server.ClosesReceived().empty(); }, kDeadline));
        EXPECT_EQ(server.ClosesReceived()[0], CloseReason::ProtocolError);
    }

    // Members are destroyed in reverse order, so the server is the last to go.
    TestServer server;
    ManualSteadyClock clock;
    RecordingListener listener;
};

// The elements of an initializer list are const, so the values are copied into the table, not
// moved.
DataTable Table(std::initializer_list<std::pair<uint8_t, Value>> entries) {
    DataTable table;
    for (const auto& [key, value] : entries) table.Add(key, value);
    return table;
}

TEST_F(PeerTest, ConnectedThenEncryptionEstablishedAtTheNextService) {
    Peer peer(listener, Settings());
    ConnectGame(peer);
    EXPECT_EQ(listener.statuses, std::vector<StatusCode>{StatusCode::Connected});
    // The call itself reports nothing. The status comes from the Service() after it, with no
    // waiting for the server.
    peer.EstablishEncryption();
    peer.Service();
    EXPECT_EQ(listener.statuses, (std::vector<StatusCode>{StatusCode::Connected, StatusCode::EncryptionEstablished}));
    // A single hello shows that establishing encryption does not open a second connection.
    ASSERT_EQ(server.Hellos().size(), 1u);
    EXPECT_EQ(server.Hellos()[0].application, kGameRole);
    EXPECT_EQ(server.Hellos()[0].version, kProtocolVersion);
}

TEST_F(PeerTest, ResponsesCarryReturnCodeDebugTextAndTable) {
    // Scripts the answer for code 15. Code 30 gets none, so the second request below shows the
    // server's default answer.
    server.SetAnswer(kGameRole, 15, {3, "not enough parts", Table({{0, Value(int32_t{7})}})});
    Peer peer(listener, Settings());
    ConnectGame(peer);
    const DataTable request = Table({{250, Value(int64_t{41})}, {1, Value(std::string("card"))}});
    // The last argument asks for encryption and the third for reliable delivery, as the flags
    // checked at the end show: this request carries both, the next one only Reliable.
    ASSERT_TRUE(peer.Send(15, &request, true, 0, true));
    ASSERT_TRUE(peer.Send(30, nullptr, true, 0, false));
    ASSERT_TRUE(ServiceUntil(peer, [&] { return listener.responses.size() == 2; }));

    EXPECT_EQ(listener.responses[0].code, 15);
    EXPECT_EQ(listener.responses[0].returnCode, 3);
    EXPECT_EQ(listener.responses[0].debugMessage, "not enough parts");
    EXPECT_EQ(listener.responses[0].table, Table({{0, Value(int32_t{7})}}));
    // Unscripted: return code 0, the server time and no UID for a request without one.
    EXPECT_EQ(listener.responses[1].code, 30);
    EXPECT_EQ(listener.responses[1].returnCode, 0);
    EXPECT_EQ(listener.responses[1].debugMessage, "");
    ASSERT_NE(listener.responses[1].table.Find(249), nullptr);
    EXPECT_GT(*listener.responses[1].table.Find(249)->As<int64_t>(), 62135596800000LL);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].flags, RequestFlags::Encrypt | RequestFlags::Reliable);
    EXPECT_EQ(requests[0].table, request);
    // The server reads the UID from entry 250 of the request, which held 41.
    EXPECT_EQ(requests[0].uid, 41);
    EXPECT_EQ(requests[1].flags, RequestFlags::Reliable);
    // A null table is sent as an empty one.
    EXPECT_TRUE(requests[1].table.empty());
}

TEST_F(PeerTest, EventsArriveAndCallbacksRunOnlyInService) {
    Peer peer(listener, Settings());
    ConnectGame(peer);
    // Connecting has already caused callbacks on this thread. They are counted here so that the
    // last loop looks only at the later ones.
    const size_t callbacks = listener.threads.size();
    server.PushEvent(Table({{254, Value(int32_t{3})}}));
    server.PushEvent(Table({{254, Value(int32_t{4})}}));
    // Gives both events time to arrive, so that their absence from the records means they are held
    // back and not merely late.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(listener.threads.size(), callbacks);  // nothing without Service()

    std::thread servicing([&] { ServiceUntil(peer, [&] { return listener.events.size() == 2; }); });
    // The id must be taken before join(), because a joined thread object no longer has one.
    const std::thread::id servicer = servicing.get_id();
    servicing.join();
    // The result of ServiceUntil is dropped inside the thread, so this is where a missed deadline
    // shows.
    ASSERT_EQ(listener.events.size(), 2u);
    EXPECT_EQ(listener.events[0], Table({{254, Value(int32_t{3})}}));
    EXPECT_EQ(listener.events[1], Table({{254, Value(int32_t{4})}}));
    for (size_t i = callbacks; i < listener.threads.size(); ++i) EXPECT_EQ(listener.threads[i], servicer);
}

// Three sources send at once: two threads numbered 0 and 1, and a callback that sends as number 2.
// Entry 0 of each table names the sender and entry 1 counts its requests.
TEST_F(PeerTest, SendsFromTwoThreadsAndACallbackArriveIntactAndInOrder) {
    constexpr int kEach = 200;
    Peer peer(listener, Settings());
    ConnectGame(peer);
    std::atomic<bool> sentFromCallback{false};
    listener.onResponse = [&] {
        // Only the first response sends. Without this guard the answer to the callback's own
        // request would trigger another one, and so on without end.
        if (sentFromCallback.exchange(true)) return;
        const DataTable table = Table({{0, Value(int32_t{2})}, {1, Value(int32_t{0})}});
        peer.Send(7, &table, true, 0, false);
    };
    std::atomic<bool> sending{true};
    auto sender = [&](int32_t who) {
        for (int32_t i = 0; i < kEach; ++i) {
            // The array's length and contents depend on the sender and the count: request 3 of
            // thread 1 carries 1, 1, 1. Frames that were mixed or cut would not match.
            const DataTable table =
                Table({{0, Value(who)}, {1, Value(i)}, {2, Value(std::vector<int32_t>(static_cast<size_t>(i), who))}});
            EXPECT_TRUE(peer.Send(7, &table, true, 0, false));
        }
    };
    std::thread first(sender, 0), second(sender, 1);
    std::thread servicing([&] {
        while (sending) {
            peer.Service();
            std::this_thread::sleep_for(1ms);
        }
    });
    first.join();
    second.join();
    // Expects 2 * 200 + 1 = 401 requests, the extra one being the callback's.
    const bool all = server.WaitForRequests(2 * kEach + 1, kDeadline);
    // The servicing thread is stopped and joined before the assertion below. Leaving the test with
    // a thread still joinable would terminate the program.
    sending = false;
    servicing.join();
    ASSERT_TRUE(all);

    // Holds the number expected next from each sender. Requests of different senders may
    // interleave, but each sender's own must arrive in the order it sent them.
    std::vector<int32_t> next(3, 0);
    for (const auto& request : server.Requests()) {
        const int32_t who = *request.table.Find(0)->As<int32_t>();
        const int32_t i = *request.table.Find(1)->As<int32_t>();
        // Must come before the count is looked up, because the sender's number is used as an
        // index.
        ASSERT_LT(who, 3);
        EXPECT_EQ(i, next[static_cast<size_t>(who)]++);
        if (who < 2) {
            EXPECT_EQ(*request.table.Find(2)->As<std::vector<int32_t>>(),
                      std::vector<int32_t>(static_cast<size_t>(i), who));
        }
    }
    EXPECT_EQ(next, (std::vector<int32_t>{kEach, kEach, 1}));
}

TEST_F(PeerTest, AForeignAuthorityOrAnotherHostNameFailsBeforeTheHello) {
    // This server has an authority of its own. Its file is given to a peer that connects to the
    // fixture's server, so the certificate presented there has an unknown issuer.
    TestServer foreign;
    // Here the peer gets the right authority but connects to localhost, while the certificate is
    // for another name. Only the name check can fail.
    TestServer otherName(testserver::TestServerSettings{{"other.example"}});
    struct Case {
        const char* name;
        std::string caFile;
        std::string address;
        TestServer* target;
    };
    const std::vector<Case> cases = {
        {"foreign authority", foreign.CaFile().string(), server.LocalhostAddress(), &server},
        {"foreign authority by address", foreign.CaFile().string(), server.Address(), &server},
        {"certificate for another name", otherName.CaFile().string(), otherName.LocalhostAddress(), &otherName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own listener, so that a failure recorded in one case does not satisfy
        // the wait of the next.
        RecordingListener failing;
        PeerSettings settings = Settings();
        settings.caFile = c.caFile;
        Peer peer(failing, settings);
        peer.Connect(c.address, kGameRole, true, 10000, 1);
        ASSERT_TRUE(ServiceUntil(peer, [&] { return !failing.statuses.empty(); }));
        EXPECT_EQ(failing.statuses, std::vector<StatusCode>{StatusCode::ConnectFailed});
        // The hello must not reach a server whose certificate was refused. This also tells the
        // failure apart from a refused hello, which ends in the same status.
        EXPECT_TRUE(c.target->Hellos().empty());
    }
}

// Unlike a certificate failure, this refusal comes from the server after it has read the hello.
// That is why the hello is recorded although the status is again ConnectFailed.
TEST_F(PeerTest, AnUnknownApplicationIsRefused) {
    Peer peer(listener, Settings());
    peer.Connect(server.Address(), "SomeOtherServer", false, 10000, 1);
    ASSERT_TRUE(ServiceUntil(peer, [&] { return !listener.statuses.empty(); }));
    EXPECT_EQ(listener.statuses, std::vector<StatusCode>{StatusCode::ConnectFailed});
    ASSERT_EQ(server.Hellos().size(), 1u);
    EXPECT_EQ(server.Hellos()[0].application, "SomeOtherServer");
}

TEST_F(PeerTest, AClosedPortFailsToConnect) {
    std::string address;
    {
        // The server lives just long enough to be given an address. When the block ends its port
        // is closed, so the connection attempt meets nobody listening.
        TestServer gone;
        address = gone.Address();
    }
    Peer peer(listener, Settings());
    peer.Connect(address, kLoginRole, false, 10000, 1);
    ASSERT_TRUE(ServiceUntil(peer, [&] { return !listener.statuses.empty(); }));
    EXPECT_EQ(listener.statuses, std::vector<StatusCode>{StatusCode::ConnectFailed});
}

// A malformed address is reported by an exception from Connect itself, not later through the
// listener. The list covers missing parts, ports outside 1 to 65535, and an IPv6 address without
// the brackets that separate it from its port.
TEST_F(PeerTest, MalformedAddressesThrow) {
    Peer peer(listener, Settings());
    for (const char* address : {"", "localhost", "localhost:", ":5055", "host:0", "host:70000", "host:50a5", "[::1",
                                "[]:5", "a b:80", "::1:80"}) {
        SCOPED_TRACE(address);
        EXPECT_THROW(peer.Connect(address, kGameRole, true, 10000, 1), ArgumentException);
    }
    // Services once to show that the refused calls left no attempt behind that could still report
    // a status.
    peer.Service();
    EXPECT_TRUE(listener.statuses.empty());
}

TEST_F(PeerTest, TheServerClosingIsReported) {
    Peer peer(listener, Settings());
    ConnectGame(peer);
    server.CloseAll();
    ASSERT_TRUE(ServiceUntilStatus(peer, StatusCode::ClosedByServer));
    EXPECT_EQ(listener.statuses, (std::vector<StatusCode>{StatusCode::Connected, StatusCode::ClosedByServer}));
    const DataTable table;
    // Sending on a closed connection returns false right away, but the SendError status waits for
    // the next Service() like any other callback.
    EXPECT_FALSE(peer.Send(1, &table, true, 0, false));
    peer.Service();
    EXPECT_EQ(listener.statuses.back(), StatusCode::SendError);
}

TEST_F(PeerTest, SilenceEndsInTimeoutOnTheInjectedClock) {
    Peer peer(listener, Settings());
    ConnectGame(peer);
    server.SetSilent(true);
    // The two advances add up to exactly 10000 ms, the time-out given in ConnectGame, and the
    // connection still holds. It ends one millisecond later, so the silence must exceed the limit,
    // not just reach it.
    clock.AdvanceMillis(peer.PingInterval());
    peer.Service();  // pings; the silent server does not answer
    clock.AdvanceMillis(10000 - peer.PingInterval());
    peer.Service();
    EXPECT_EQ(listener.statuses, std::vector<StatusCode>{StatusCode::Connected});
    clock.AdvanceMillis(1);
    peer.Service();
    EXPECT_EQ(listener.statuses, (std::vector<StatusCode>{StatusCode::Connected, StatusCode::Timeout}));
}

TEST_F(PeerTest, PongsKeepTheConnection) {
    Peer peer(listener, Settings());
    ConnectGame(peer);
    // Fifteen steps of 1000 ms go well past the time-out of 10000 ms, so the connection survives
    // only if pongs keep restarting the wait.
    for (int i = 0; i < 15; ++i) {
        clock.AdvanceMillis(1000);
        peer.Service();
        // The answer to this ping comes before the next second passes.
        const size_t before = server.OpenConnections();
        // This is real time in which the pong can arrive while the manual clock stands still. The
        // Service() after it takes the pong in before the clock moves again.
        std::this_thread::sleep_for(20ms);
        peer.Service();
        EXPECT_EQ(before, 1u);
    }
    EXPECT_EQ(listener.statuses, std::vector<StatusCode>{StatusCode::Connected});
}

TEST_F(PeerTest, MalformedInputIsAProtocolErrorTheServerIsTold) {
    Peer peer(listener, Settings());
    ConnectGame(peer);
    server.PushRaw(Bytes{2, 0, 0, 0, 5, 7});  // an event whose table count runs past the frame
    ExpectProtocolError(peer, "count 7 of a table is beyond the 0 bytes left");
    // The refused event must not reach the listener, not even as an empty table.
    EXPECT_TRUE(listener.events.empty());
}

// A frame that would grow beyond the peer's element budget ends the connection
// as any malformed frame does.
TEST_F(PeerTest, AFrameBeyondTheElementBudgetIsAProtocolError) {
    PeerSettings settings = Settings();
    settings.maxFrameElements = 100;
    Peer peer(listener, settings);
    ConnectGame(peer);
    server.PushEvent(Table({{0, Value(ObjectArray(99))}}));  // 100 elements with its entry
    ASSERT_TRUE(ServiceUntil(peer, [&] { return listener.events.size() == 1; }));
    // With its entry this makes 101 elements, one beyond the budget. The event before it used
    // exactly 100 and was delivered, so the limit itself is still allowed.
    server.PushEvent(Table({{0, Value(ObjectArray(100))}}));
    ExpectProtocolError(peer, "beyond the budget of 100 elements");
    EXPECT_EQ(listener.events.size(), 1u);
}

// A flood of pings whose pongs pile up past the outgoing bound drops the
// connection, saying why, instead of keeping a pong for every ping.
TEST_F(PeerTest, APingFloodPastTheOutgoingBoundDropsTheConnection) {
    PeerSettings settings = Settings();
    settings.maxOutgoingFrames = 50;
    Peer peer(listener, settings);
    ConnectGame(peer);
    // The pings are sent as one block, so the peer meets them faster than it can write its pongs.
    // 2000 of them leave a wide margin over the bound of 50.
    Bytes flood;
    for (uint32_t token = 1; token <= 2000; ++token) {
        const Bytes ping = EncodeFrame(Frame::Ping(token));
        flood.insert(flood.end(), ping.begin(), ping.end());
    }
    server.PushRaw(flood);
    ASSERT_TRUE(ServiceUntilStatus(peer, StatusCode::ConnectionLost));
    EXPECT_EQ(listener.statuses, (std::vector<StatusCode>{StatusCode::Connected, StatusCode::ConnectionLost}));
    // The reason reaches the listener, which logs it.
    ASSERT_FALSE(listener.debug.empty());
    // The connection drops at the first frame beyond the bound, so the text names 51 and not some
    // later size of the queue.
    EXPECT_NE(listener.debug.back().find("Dropped the connection to localhost: 51 frames wait to be written (at most 50)"),
              std::string::npos)
        << listener.debug.back();
    ASSERT_TRUE(server.WaitUntil([&] { return server.OpenConnections() == 0; }, kDeadline));
}

TEST_F(PeerTest, DisconnectReportsDisconnectedAndThenNothing) {
    Peer peer(listener, Settings());
    ConnectGame(peer);
    server.PushEvent(Table({{254, Value(int32_t{1})}}));
    // Lets the event reach the peer while nobody services it, so that it is waiting for delivery
    // when Disconnect is called.
    std::this_thread::sleep_for(50ms);
    peer.Disconnect();
    ASSERT_TRUE(server.WaitUntil(
        [&] {
            // Servicing goes on during the wait, which gives a callback that should have been
            // discarded the chance to show up.
            peer.Service();
            return !server.ClosesReceived().empty();
        },
        kDeadline));
    EXPECT_EQ(server.ClosesReceived()[0], CloseReason::Normal);
    // Exactly two statuses: the close asked for here is not reported a second time as a loss or as
    // closed by the server.
    EXPECT_EQ(listener.statuses, (std::vector<StatusCode>{StatusCode::Connected, StatusCode::Disconnected}));
    EXPECT_TRUE(listener.events.empty());
}

// The first connection is under way (a port that takes it and never answers
// holds it in its handshake) when the second replaces it.
TEST_F(PeerTest, AReplacedConnectionNeverCallsBack) {
    // Declared before the peer, so it still holds the port when the peer is destroyed.
    test::SilentServer silent;
    Peer peer(listener, Settings());
    peer.Connect("127.0.0.1:" + std::to_string(silent.port), kGameRole, true, 10000, 1);
    peer.Service();
    ConnectGame(peer);
    // A single Connected also means that giving up the first attempt was not reported as a failure
    // or a disconnect.
    EXPECT_EQ(listener.statuses, std::vector<StatusCode>{StatusCode::Connected});
}

TEST_F(PeerTest, SendErrorsForFramesThatCannotGo) {
    Peer peer(listener, Settings());
    const DataTable table;
    EXPECT_FALSE(peer.Send(1, &table, true, 0, false));  // not connected
    peer.Service();
    EXPECT_EQ(listener.statuses, std::vector<StatusCode>{StatusCode::SendError});
    ConnectGame(peer);
    // The connection was opened with one channel, so channel 0 is the only valid one.
    EXPECT_FALSE(peer.Send(1, &table, true, 1, false));  // one channel only
    Value deep(int32_t{0});
    // The arrays reach kMaxValueDepth levels and the table adds one more, so the frame cannot be
    // encoded. The send fails without harming the connection.
    for (int i = 0; i < kMaxValueDepth; ++i) deep = Value(ObjectArray{std::move(deep)});
    const DataTable tooDeep = Table({{0, deep}});
    EXPECT_FALSE(peer.Send(1, &tooDeep, true, 0, false));
    peer.Service();
    // The two failures after connecting give one SendError each, and a single Service() delivers
    // both.
    EXPECT_EQ(listener.statuses, (std::vector<StatusCode>{StatusCode::SendError, StatusCode::Connected,
                                                          StatusCode::SendError, StatusCode::SendError}));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(PeerTest, TooManyFramesWaitingGiveTheOutgoingReliableWarningOnce) {
    PeerSettings settings = Settings();
    settings.outgoingWarningFrames = 5;
    Peer peer(listener, settings);
    ConnectGame(peer);
    const DataTable table = Table({{0, Value(std::string(64, 'x'))}});
    // The frames are queued without any servicing in between, so they pile up well past the
    // threshold of 5.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(peer.Send(2, &table, true, 0, false));
    ASSERT_TRUE(ServiceUntil(peer, [&] { return listener.responses.size() == 20; }));
    // The warning marks the queue growing too long, not each frame beyond the threshold. It drops
    // nothing either: the 20 answers have arrived.
    EXPECT_EQ(std::count(listener.statuses.begin(), listener.statuses.end(), StatusCode::QueueOutgoingReliableWarning),
              1);
    EXPECT_EQ(listener.statuses.front(), StatusCode::Connected);
}

// The servicing thread rests in WaitForWork between services; what ends the rest. Each
// rest may last a minute: a rest that something failed to end shows as TimedOut.
TEST_F(PeerTest, ARestEndsForARequestQueuedAnAnswerOrAnEventReceivedOrAWakeUp) {
    struct Case {
        const char* name;
        std::function<void(Peer&, TestServer&)> cause;  // on another thread, while the peer rests
        std::function<bool(const RecordingListener&)> done;
        size_t requests;  // the server has received this many
    };
    const DataTable request = Table({{0, Value(int32_t{9})}});
    const Case cases[] = {
        {"a request, then its answer", [&](Peer& peer, TestServer&) { peer.Send(30, &request, true, 0, false); },
         [](const RecordingListener& l) { return l.responses.size() == 1; }, 1},
        {"an event", [](Peer&, TestServer& s) { s.PushEvent(Table({{254, Value(int32_t{3})}})); },
         [](const RecordingListener& l) { return l.events.size() == 1; }, 0},
        {"a wake-up", [](Peer& peer, TestServer&) { peer.Wake(); }, [](const RecordingListener&) { return true; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestServer caseServer;
        RecordingListener caseListener;
        PeerSettings settings = Settings();
        // Each case runs its own server, so the peer has to be given that server's authority in
        // place of the fixture's.
        settings.caFile = caseServer.CaFile().string();
        Peer peer(caseListener, settings);
        peer.Connect(caseServer.LocalhostAddress(), kGameRole, true, 10000, 1);
        ASSERT_TRUE(ServiceUntil(peer, [&] { return !caseListener.statuses.empty(); }));
        ASSERT_EQ(caseListener.statuses, std::vector<StatusCode>{StatusCode::Connected});
        // Nothing left to do: a short rest ends by its time.
        while (peer.WaitForWork(0) == WaitOutcome::Work) peer.Service();
        EXPECT_EQ(peer.WaitForWork(1), WaitOutcome::TimedOut);

        // The cause may strike before the peer has begun to rest. The next WaitForWork must then
        // still return Work, or a signal given in between would be lost.
        std::thread cause([&] { c.cause(peer, caseServer); });
        std::vector<WaitOutcome> rests;
        // One cause can end several rests, as when a request is first written and its answer comes
        // later, so the loop goes on until the case is done. It rests at least once, which the
        // wake-up case needs because its condition is true from the start.
        do {
            rests.push_back(peer.WaitForWork(60000));
            peer.Service();
        } while (rests.back() == WaitOutcome::Work && !c.done(caseListener));
        cause.join();
        EXPECT_EQ(rests.back(), WaitOutcome::Work);
        EXPECT_TRUE(c.done(caseListener));
        // The events and the wake-up must end the rest without anything being sent to the server.
        EXPECT_EQ(caseServer.Requests().size(), c.requests);
    }
}

TEST_F(PeerTest, ANewConnectionWithoutAnAcceptedHelloFailsAfterTheTimeOut) {
    // The server is silenced before the connection is made, so it receives the hello but does not
    // accept it.
    server.SetSilent(true);
    Peer peer(listener, Settings());
    peer.Connect(server.LocalhostAddress(), kGameRole, true, 3000, 1);
    // Waits for the hello to arrive, so that what runs out below is the wait for its answer and
    // not an earlier step of connecting.
    ASSERT_TRUE(ServiceUntil(peer, [&] { return !server.Hellos().empty(); }));
    clock.AdvanceMillis(3000);
    peer.Service();
    EXPECT_TRUE(listener.statuses.empty());
    // As with an established connection, exactly 3000 ms is still within the limit and one more is
    // not. The status differs, though: a connection that was never accepted ends in ConnectFailed,
    // not in Timeout.
    clock.AdvanceMillis(1);
    peer.Service();
    EXPECT_EQ(listener.statuses, std::vector<StatusCode>{StatusCode::ConnectFailed});
}

}  // namespace
}  // namespace korv::net
