/*
 * Runs a TestServer inside the test process and talks to it over a real Peer connection, to check
 * how it answers, repeats, drops, holds, delays and closes. A test scripts the server first where
 * it needs to, connects under one role, and sends requests that carry a UID. Nothing reaches the
 * listener unless the test keeps calling Service, so waits go through ServiceUntil. The collected
 * answers are then compared with the script and with the server's own record of requests.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "protocol/net/Peer.h"
#include "tools/testserver/TestServer.h"

namespace korv::testserver {
namespace {

using namespace std::chrono_literals;
using net::Peer;
using net::StatusCode;

// A wait that is met returns early, so the full time is spent only when a test is about to fail.
constexpr auto kDeadline = 5s;

// One answer appends to four lists at once, so the same index in codes, returnCodes, texts and
// tables belongs to the same answer, in order of arrival.
class Answers : public net::IPeerListener {
public:
    void DebugReturn(const std::string&) override {}
    void OnOperationResponse(uint8_t code, int16_t returnCode, const std::string& debugMessage,
                             DataTable table) override {
        codes.push_back(code);
        returnCodes.push_back(returnCode);
        texts.push_back(debugMessage);
        tables.push_back(std::move(table));
    }
    void OnStatusChanged(StatusCode status) override { statuses.push_back(status); }
    void OnEvent(DataTable) override {}

    std::vector<uint8_t> codes;
    std::vector<int16_t> returnCodes;
    std::vector<std::string> texts;
    std::vector<DataTable> tables;
    std::vector<StatusCode> statuses;
};

class TestServerTest : public ::testing::Test {
protected:
    TestServerTest() : peer(answers, Settings()) {}
    net::PeerSettings Settings() {
        net::PeerSettings settings;
        settings.caFile = server.CaFile().string();
        return settings;
    }
    // The condition is checked only after a round of Service, so it sees what that round
    // delivered. False means the deadline passed, which a test can also use to show that nothing
    // came.
    bool ServiceUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline = kDeadline) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        while (std::chrono::steady_clock::now() < end) {
            peer.Service();
            if (condition()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
    void Connect(const std::string& role) {
        peer.Connect(server.Address(), role, true, 10000, 1);
        // Any first status ends the wait, a failure too, so its value is checked separately.
        ASSERT_TRUE(ServiceUntil([&] { return !answers.statuses.empty(); }));
        ASSERT_EQ(answers.statuses[0], StatusCode::Connected);
    }
    void SendWithUid(uint8_t code, int64_t uid) {
        DataTable table;
        table.Add(kRequestUidKey, Value(uid));
        ASSERT_TRUE(peer.Send(code, &table, true, 0, false));
    }

    // The order matters: Settings() reads the server's CA file while peer is being built, and peer
    // reports to answers, so both must exist before it and outlive it.
    TestServer server;
    Answers answers;
    Peer peer;
};

TEST_F(TestServerTest, UnscriptedRequestsGetTheServerTimeAndTheirUid) {
    Connect(kGameRole);
    SendWithUid(40, 77);
    ASSERT_TRUE(ServiceUntil([&] { return answers.codes.size() == 1; }));
    EXPECT_EQ(answers.returnCodes[0], 0);
    EXPECT_EQ(*answers.tables[0].Find(kRequestUidKey)->As<int64_t>(), 77);
    EXPECT_NE(answers.tables[0].Find(kServerTimeKey), nullptr);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].role, kGameRole);
    EXPECT_EQ(requests[0].connection, server.Connections().at(0));
    EXPECT_EQ(requests[0].uid, 77);
}

TEST_F(TestServerTest, ARepeatedUidRunsItsHandlerOnceAndGetsTheStoredAnswer) {
    std::atomic<int> runs{0};
    // Key 0 carries the run count, which tells a stored answer from a fresh one. UIDs 5, 5, 6 must
    // give 1, 1, 2 from two runs.
    server.SetHandler(kGameRole, 15, [&](const RecordedRequest& request) {
        ++runs;
        ServerAnswer answer;
        answer.table.Add(0, Value(static_cast<int32_t>(runs.load())));
        answer.table.Add(kRequestUidKey, Value(*request.uid));
        return answer;
    });
    Connect(kGameRole);
    SendWithUid(15, 5);
    SendWithUid(15, 5);
    SendWithUid(15, 6);
    ASSERT_TRUE(ServiceUntil([&] { return answers.codes.size() == 3; }));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(*answers.tables[0].Find(0)->As<int32_t>(), 1);
    EXPECT_EQ(*answers.tables[1].Find(0)->As<int32_t>(), 1);
    EXPECT_EQ(*answers.tables[2].Find(0)->As<int32_t>(), 2);
}

// Another client's request of another code with the same UID (a second process counts its UIDs
// from 1 again) gets its own answer, not the stored one.
TEST_F(TestServerTest, TheSameUidOfAnotherCodeGetsItsOwnAnswer) {
    // Each handler answers with its own code, so an answer looked up by UID alone would show 15 in
    // both tables.
    for (uint8_t code : {uint8_t{15}, uint8_t{16}})
        server.SetHandler(kGameRole, code, [code](const RecordedRequest& request) {
            ServerAnswer answer;
            answer.table.Add(0, Value(static_cast<int32_t>(code)));
            answer.table.Add(kRequestUidKey, Value(*request.uid));
            return answer;
        });
    Connect(kGameRole);
    SendWithUid(15, 7);
    SendWithUid(16, 7);
    ASSERT_TRUE(ServiceUntil([&] { return answers.codes.size() == 2; }));
    EXPECT_EQ(answers.codes, (std::vector<uint8_t>{15, 16}));
    EXPECT_EQ(*answers.tables[0].Find(0)->As<int32_t>(), 15);
    EXPECT_EQ(*answers.tables[1].Find(0)->As<int32_t>(), 16);
}

TEST_F(TestServerTest, DroppedCopiesAreRecordedButNotAnswered) {
    // One rule counts by role and code, the other by UID. Code 20 loses UIDs 1 and 2 and answers
    // 3; code 21 loses the first copy of UID 9 and answers the second.
    server.DropNext(kGameRole, 20, 2);
    server.DropNextUid(9, 1);
    Connect(kGameRole);
    SendWithUid(20, 1);
    SendWithUid(20, 2);
    SendWithUid(20, 3);
    SendWithUid(21, 9);
    SendWithUid(21, 9);
    ASSERT_TRUE(ServiceUntil([&] { return answers.codes.size() == 2; }));
    // Five counts the three dropped requests as well as the two answered ones.
    ASSERT_TRUE(server.WaitForRequests(5));
    std::vector<bool> dropped;
    for (const auto& request : server.Requests()) dropped.push_back(request.dropped);
    EXPECT_EQ(dropped, (std::vector<bool>{true, true, false, true, false}));
    EXPECT_EQ(*answers.tables[0].Find(kRequestUidKey)->As<int64_t>(), 3);
    EXPECT_EQ(*answers.tables[1].Find(kRequestUidKey)->As<int64_t>(), 9);
}

TEST_F(TestServerTest, HeldAndDelayedAnswersWait) {
    server.Hold(kGameRole, 30);
    server.Delay(kGameRole, 31, 200ms);
    server.SetAnswer(kGameRole, 32, {2, "refused", {}});
    Connect(kGameRole);
    SendWithUid(30, 1);
    SendWithUid(31, 2);
    SendWithUid(32, 3);
    // Code 32 was sent last but arrives first, as neither the held nor the delayed answer blocks
    // it.
    ASSERT_TRUE(ServiceUntil([&] { return answers.codes.size() == 1; }));
    EXPECT_EQ(answers.codes, std::vector<uint8_t>{32});
    EXPECT_EQ(answers.returnCodes, std::vector<int16_t>{2});
    EXPECT_EQ(answers.texts, std::vector<std::string>{"refused"});
    ASSERT_TRUE(ServiceUntil([&] { return answers.codes.size() == 2; }));
    EXPECT_EQ(answers.codes.back(), 31);
    // This wait is meant to run out: code 30 has no time limit and stays back until Release.
    EXPECT_FALSE(ServiceUntil([&] { return answers.codes.size() == 3; }, 100ms));
    server.Release(kGameRole, 30);
    ASSERT_TRUE(ServiceUntil([&] { return answers.codes.size() == 3; }));
    EXPECT_EQ(answers.codes.back(), 30);
}

TEST_F(TestServerTest, RolesHaveTheirOwnScriptsAndACodeCanClose) {
    server.SetAnswer(kGameRole, 19, {0, "game", {}});
    server.CloseOn(kLoginRole, 13);
    Connect(kLoginRole);
    SendWithUid(19, 1);
    ASSERT_TRUE(ServiceUntil([&] { return answers.codes.size() == 1; }));
    EXPECT_EQ(answers.texts[0], "");  // the game role's script is not the login role's
    SendWithUid(13, 2);
    // Connected is the first status, so the close is the second; code 13 itself gets no answer.
    ASSERT_TRUE(ServiceUntil([&] { return answers.statuses.size() == 2; }));
    EXPECT_EQ(answers.statuses[1], StatusCode::ClosedByServer);
    EXPECT_EQ(answers.codes.size(), 1u);
    EXPECT_EQ(server.Hellos().at(0).application, kLoginRole);
}

}  // namespace
}  // namespace korv::testserver
