// Reconnection after a connection lost outside the connection scene: the
// rounds and their waits, the count a successful connection restarts, and the
// way back to "ConnectionScene" after the fourth error in a row or in a PvP game.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "protocol/session/ConnectionFlowFixture.h"

namespace KorvaneServer {
namespace {

using namespace flow_test;

constexpr float kFrame = 0.05f;  // the host's frame time

class ReconnectionTest : public ScriptedFlowTest {
protected:
    // Steps frames until the condition holds, noting every connection state the
    // controller writes on the status label and every dialog shown or hidden
    // ("show statusScreen"), each with the scene time it came at.
    bool RunNoting(const std::function<bool()>& condition, std::chrono::milliseconds limit = 20s) {
        return host.FramesUntil(
            [&] {
                now_ += kFrame;
                Note();
                return condition();
            },
            limit);
    }
    void Note() {
        const std::string& text = host.scene.statusText;
        if (text.size() < seen_) seen_ = 0;
        size_t at = seen_;
        while (at < text.size()) {
            const size_t end = std::min(text.find('\n', at + 1), text.size());
            const std::string line = text.substr(at, end - at);
            if (!line.empty() && line != "\n") states.push_back({now_, line.substr(line[0] == '\n' ? 1 : 0)});
            at = end;
        }
        seen_ = text.size();
        const std::vector<std::string>& dialogs = host.scene.dialogCalls;
        for (; seenDialogs_ < dialogs.size(); ++seenDialogs_) states.push_back({now_, dialogs[seenDialogs_]});
    }
    // The scene times of a state since the last Forget, up to the next start of the scene.
    std::vector<float> TimesOf(const std::string& state) const {
        std::vector<float> out;
        for (const auto& [time, line] : states) {
            if (line.rfind("Server address: ", 0) == 0) break;
            if (line == state) out.push_back(time);
        }
        return out;
    }
    // Notes only what comes from now on.
    void Forget() {
        states.clear();
        seen_ = host.scene.statusText.size();
        seenDialogs_ = host.scene.dialogCalls.size();
    }
    std::string Timeline() const {
        std::string out;
        for (const auto& [time, line] : states) out += std::to_string(time) + " " + line + "\n";
        return out;
    }
    size_t ReconnectingAuthorizations() {
        size_t n = 0;
        for (const RecordedRequest& request : server.Requests())
            if (request.code == static_cast<uint8_t>(OperationCodes::Authorize)) {
                Operations::AuthorizationRequest read;
                Utils::Serializer::FromData(request.table, read);
                n += read.isRecconecting;
            }
        return n;
    }
    void ReachTheLobby() {
        Start();
        ASSERT_TRUE(host.FramesUntil([&] { return !host.loadedScenes.empty(); }));
        host.Frames(10);
        ASSERT_TRUE(ServerRequest::IsAuthorized());
    }
    // Loses the game-server connection with its first failingRounds reconnect rounds refused.
    void LoseTheConnection(size_t failingRounds) {
        Forget();
        const std::string address = server.Address();
        if (failingRounds > 0) ConnectionLogic::SetGameServerAdress(ClosedAddress());
        server.CloseAll();
        if (failingRounds == 0) return;
        // Once the rounds that are to fail have failed, the server can be reached again.
        ASSERT_TRUE(RunNoting([&] { return TimesOf("ConnectionError").size() == failingRounds + 1; })) << Timeline();
        ConnectionLogic::SetGameServerAdress(address);
    }

    std::vector<std::pair<float, std::string>> states;

private:
    float now_ = 0;
    size_t seen_ = 0;
    size_t seenDialogs_ = 0;
};

TEST_F(ReconnectionTest, TheFirstRoundIsAtOnceTheLaterOnesAfterFourSeconds) {
    ASSERT_NO_FATAL_FAILURE(ReachTheLobby());
    // The failing rounds of each loss; every successful connection restarts the count.
    for (const size_t failing : {0u, 1u, 2u, 0u}) {
        const size_t reauthorized = ReconnectingAuthorizations();
        ASSERT_NO_FATAL_FAILURE(LoseTheConnection(failing));
        ASSERT_TRUE(RunNoting([&] { return ReconnectingAuthorizations() == reauthorized + 1 && ServerRequest::IsAuthorized(); }))
            << failing << " failing rounds:\n" << Timeline();
        const std::vector<float> errors = TimesOf("ConnectionError");
        const std::vector<float> connects = TimesOf("Connecting");
        ASSERT_EQ(errors.size(), failing + 1) << Timeline();
        ASSERT_EQ(connects.size(), failing + 1) << Timeline();
        EXPECT_LT(connects[0] - errors[0], 0.5f) << "the first round connects at once\n" << Timeline();
        for (size_t round = 1; round <= failing; ++round) {
            EXPECT_GE(connects[round] - errors[round], 4.0f - kFrame) << "round " << round + 1 << "\n" << Timeline();
            EXPECT_LE(connects[round] - errors[round], 4.0f + 4 * kFrame) << "round " << round + 1 << "\n" << Timeline();
        }
        host.Frames(10);
        EXPECT_EQ(host.loadedScenes, std::vector<std::string>{"Lobby"}) << "the scene carries on";
        EXPECT_TRUE(host.loadedLevels.empty());
        EXPECT_FALSE(host.scene.IsDialogActive(ConnectionDialog::disconnectedFromServerDialog));
    }
}

TEST_F(ReconnectionTest, TheFourthErrorInARowGoesBackToTheConnectionSceneAndStartsOver) {
    ASSERT_NO_FATAL_FAILURE(ReachTheLobby());
    ASSERT_NO_FATAL_FAILURE(LoseTheConnection(3));
    ASSERT_TRUE(RunNoting([&] { return !host.loadedLevels.empty(); })) << Timeline();
    EXPECT_EQ(host.loadedLevels, std::vector<std::string>{"ConnectionScene"});
    EXPECT_EQ(TimesOf("ConnectionError").size(), 4u) << Timeline();
    EXPECT_EQ(TimesOf("Connecting").size(), 3u) << "three reconnect rounds\n" << Timeline();
    EXPECT_EQ(ReconnectingAuthorizations(), 0u);
    // The new controller starts again at the login server and reaches the lobby.
    ASSERT_TRUE(host.FramesUntil([&] { return host.loadedScenes.size() == 2; })) << host.scene.statusText;
    EXPECT_EQ(host.loadedScenes, (std::vector<std::string>{"Lobby", "Lobby"}));
    EXPECT_EQ(Count(OperationCodes::Login), 2u);
    EXPECT_EQ(Count(OperationCodes::Authorize), 2u);
    EXPECT_EQ(ReconnectingAuthorizations(), 0u) << "a fresh authorisation";
}

TEST_F(ReconnectionTest, AResumedPvpGameLostStartsOverAndLeavesPvpBeforeTheGameServer) {
    AnswerAuthorize([](GameData::AccountData& account) { account.savedMissionId = 1; });
    server.SetHandler(korv::testserver::kGameRole, static_cast<uint8_t>(OperationCodes::ReconnectGame),
                      [](const RecordedRequest& request) {
                          Operations::ReconnectGameResponse answer;
                          answer.savedGame = {7};
                          answer.isPvp = true;
                          answer.requestUID = request.uid.value_or(0);
                          return korv::testserver::ServerAnswer{0, "", *Utils::Serializer::ToData(answer)};
                      });
    Start();
    ASSERT_TRUE(host.FramesUntil([&] { return !host.loadedScenes.empty(); }));
    host.Frames(10);
    ASSERT_TRUE(ServerRequest::IsPvp());
    server.CloseAll();
    ASSERT_TRUE(RunNoting([&] { return !host.loadedLevels.empty(); }));
    EXPECT_TRUE(TimesOf("Connecting").empty()) << "no reconnect round in a PvP game\n" << Timeline();
    // The new start logs in; closing the login connection in PvP leaves PvP and starts once more.
    ASSERT_TRUE(host.FramesUntil([&] { return host.loadedLevels.size() == 2; })) << host.scene.statusText;
    EXPECT_EQ(host.loadedLevels, (std::vector<std::string>{"ConnectionScene", "ConnectionScene"}));
    EXPECT_EQ(Count(OperationCodes::Login), 2u);
    EXPECT_EQ(Count(OperationCodes::Authorize), 1u) << "no game server for the start that found PvP";
    EXPECT_FALSE(ServerRequest::IsPvp());
    ASSERT_TRUE(host.FramesUntil([&] { return host.loadedScenes.size() == 2; })) << host.scene.statusText;
    EXPECT_EQ(host.loadedScenes, (std::vector<std::string>{"SampleChapter1_Mission1", "SampleChapter1_Mission1"}));
    EXPECT_EQ(Count(OperationCodes::Login), 3u);
    EXPECT_EQ(ReconnectingAuthorizations(), 0u);
    EXPECT_EQ(host.controllers.size(), 3u);
    ServerRequest::SetPVP(false, GameType::UNDEFINED);
}

TEST_F(ReconnectionTest, TheFailedDialogWaitsThreeSecondsAndTheRetryButtonStartsAgain) {
    UseServer(ClosedAddress(), server.CaFile().string());
    Start();
    ASSERT_TRUE(RunNoting([&] { return host.scene.IsDialogActive(ConnectionDialog::connectionFailedDialog); })) << Timeline();
    // Each login-server attempt shows statusDialog; the failure step shows statusScreen and waits.
    std::vector<float> attempts, failure;
    float shown = 0;
    for (const auto& [time, line] : states) {
        if (line == "show statusDialog") attempts.push_back(time);
        if (line == "show statusScreen") failure.push_back(time);
        if (line == "show connectionFailedDialog") shown = time;
    }
    ASSERT_EQ(attempts.size(), 2u) << "the first attempt and one immediate retry\n" << Timeline();
    ASSERT_FALSE(failure.empty());
    EXPECT_GT(failure.back(), attempts[1]) << Timeline();
    EXPECT_GE(shown - failure.back(), 3.0f - kFrame) << Timeline();
    EXPECT_LE(shown - failure.back(), 3.0f + 4 * kFrame) << Timeline();
    EXPECT_EQ(host.scene.statusText, "Couldn't connect to server");
    EXPECT_TRUE(ConnectionLogic::GameServerAdress().empty());
    // The retry button counts the attempts afresh: the login server, reachable again, answers.
    ConnectionLogic::serverConnectionAdress = server.Address();
    host.Controller().OnReconnectClick();
    ASSERT_TRUE(host.FramesUntil([&] { return !host.loadedScenes.empty(); })) << host.scene.statusText;
    EXPECT_EQ(host.loadedScenes, std::vector<std::string>{"Lobby"});
    EXPECT_EQ(Count(OperationCodes::Login), 1u);
}

}  // namespace
}  // namespace KorvaneServer
