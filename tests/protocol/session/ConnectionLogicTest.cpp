/*
 * Drives ConnectionLogic by hand against recording fakes and checks what reaches the scene, the
 * battle listener, the preferences and the HTTP client. Tests pass chosen frame times to Update,
 * so queued events, held answers and lookup delays move on without real waiting. The listener, the
 * game server address, the account and the saved game are static state shared between tests, which
 * is why the fixtures reset or clear them. The country tests add an HTTP client that is given its
 * results in advance and records the calls made to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "account/AccountData.h"
#include "core/HttpGet.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "protocol/messages/AbstractEvent.h"
#include "protocol/messages/responses/ReconnectGameResponse.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/ServerRequest.h"
#include "protocol/session/SessionTestSupport.h"
#include "rules/board/GameLogic.h"

namespace KorvaneServer {
namespace {

class ConnectionLogicTest : public ::testing::Test {
protected:
    ConnectionLogicTest() : logic(scene, services) {
        ServerRequest::ResetForTests();
        ConnectionLogic::ResetForTests();
    }
    ~ConnectionLogicTest() override {
        // This body runs before the members are destroyed, so the resets happen while logic,
        // battle and the scoped preferences still exist.
        ConnectionLogic::ResetForTests();
        ServerRequest::ResetForTests();
        GameLogic::savedGame.clear();
    }
    // Tests tell events apart by id alone, so the number is cast straight to an EventId.
    static std::shared_ptr<Events::AbstractEvent> Event(int n) {
        auto e = std::make_shared<Events::AbstractEvent>();
        e->id = static_cast<Events::EventId>(n);
        return e;
    }
    static std::vector<int> Ids(const std::vector<std::shared_ptr<Events::AbstractEvent>>& events) {
        std::vector<int> ids;
        for (const auto& e : events) ids.push_back(static_cast<int>(e->id));
        return ids;
    }

    // Declaration order matters: members are built from top to bottom, so the preferences are in
    // place before logic is constructed, and scene and services exist when it receives them.
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    RecordingConnectionSceneView scene;
    RecordingConnectionServices services;
    ConnectionLogic logic;
    korv::test::RecordingPhotonListener battle;
};

TEST_F(ConnectionLogicTest, TutorialFlagIsAPreference) {
    EXPECT_FALSE(ConnectionLogic::IsTutorialPassed());
    ConnectionLogic::MarkTutorialPassed(true);
    // Reads the store directly to pin down the key and the stored form, an integer 1 for true.
    EXPECT_EQ(preferences.GetInt("tutorial_finished_"), 1);
    EXPECT_TRUE(ConnectionLogic::IsTutorialPassed());
    ConnectionLogic::MarkTutorialPassed(false);
    EXPECT_FALSE(ConnectionLogic::IsTutorialPassed());
}

TEST_F(ConnectionLogicTest, EventsWaitInOrderUntilTheBattleListens) {
    logic.OnServerEvent(Event(3));
    logic.OnServerEvent(Event(5));
    logic.Update(0.1f);
    ConnectionLogic::SetPhotonListener(&battle);
    logic.OnServerEvent(Event(7));  // queued behind the waiting ones
    // Setting a listener delivers nothing by itself; the next Update drains the queue. Had 7 been
    // delivered at once, it would have overtaken 3 and 5.
    EXPECT_TRUE(battle.events.empty());
    logic.Update(0.1f);
    EXPECT_EQ(Ids(battle.events), (std::vector<int>{3, 5, 7}));
    logic.OnServerEvent(Event(9));  // nothing waits: delivered at once
    EXPECT_EQ(Ids(battle.events), (std::vector<int>{3, 5, 7, 9}));
}

// Records the event before throwing, so a test can see which delivery failed.
class ThrowingListener : public korv::test::RecordingPhotonListener {
public:
    void OnServerEvent(std::shared_ptr<Events::AbstractEvent> e) override {
        RecordingPhotonListener::OnServerEvent(e);
        throw std::runtime_error("delivery failed");
    }
};

TEST_F(ConnectionLogicTest, TheQueueIsEmptiedEvenWhenADeliveryThrows) {
    ThrowingListener throwing;
    logic.OnServerEvent(Event(1));
    logic.OnServerEvent(Event(2));
    ConnectionLogic::SetPhotonListener(&throwing);
    // The exception leaves Update after event 1, so event 2 is not delivered. Both are gone from
    // the queue, and the next listener receives neither.
    EXPECT_THROW(logic.Update(0.1f), std::runtime_error);
    EXPECT_EQ(Ids(throwing.events), (std::vector<int>{1}));
    ConnectionLogic::SetPhotonListener(&battle);
    logic.Update(0.1f);
    EXPECT_TRUE(battle.events.empty()) << "the queue was emptied";
    ConnectionLogic::SetPhotonListener(nullptr);
}

// The two answers differ in saved bytes and turn index (4 and 6), so the final values show which
// one was handled.
TEST_F(ConnectionLogicTest, OnlyTheLaterOfTwoAnswersHeldForTheLogoIsHandled) {
    auto first = std::make_shared<Operations::ReconnectGameResponse>();
    first->savedGame = {1};
    first->turnIndex = 4;
    auto second = std::make_shared<Operations::ReconnectGameResponse>();
    second->savedGame = {2, 2};
    second->turnIndex = 6;
    logic.OnServerResponse(first);
    logic.OnServerResponse(second);
    logic.Update(0.1f);
    EXPECT_TRUE(GameLogic::savedGame.empty()) << "held until the logo has been shown";
    logic.OnLogoShown();
    EXPECT_FALSE(scene.logoActive);
    logic.Update(0.1f);
    EXPECT_EQ(GameLogic::savedGame, (std::vector<uint8_t>{2, 2}));
    EXPECT_EQ(ServerRequest::unitTurnIndex, 6);
    EXPECT_NE(scene.statusText.find("\nLoading saved game"), std::string::npos);
}

TEST_F(ConnectionLogicTest, OtherAnswersGoToTheBattleListenerOrAreDropped) {
    logic.OnLogoShown();
    auto answer = std::make_shared<Operations::AbstractResponse>(Operations::OperationCodes::EndTurn);
    // The same answer is sent twice, first with no listener. A count of one shows that the first
    // was not passed on along with the second.
    logic.OnServerResponse(answer);
    ConnectionLogic::SetPhotonListener(&battle);
    logic.OnServerResponse(answer);
    EXPECT_EQ(battle.ResponseCount(), 1u);
    ConnectionLogic::SetPhotonListener(nullptr);
}

TEST_F(ConnectionLogicTest, AStateChangeOffTheMainThreadIsIgnoredEntirely) {
    scene.statusText = "start";
    // Joining first means the label is read only after the other thread has finished. The same
    // call from the test's own thread then does append a line, so the thread makes the difference.
    std::thread([&] { logic.OnPhotonStateChanged(PhotonClientState::Authorized); }).join();
    EXPECT_EQ(scene.statusText, "start");
    logic.OnPhotonStateChanged(PhotonClientState::Authorized);
    EXPECT_EQ(scene.statusText, "start\nAuthorized");
}

TEST_F(ConnectionLogicTest, ShowingAFailureDialogForgetsTheGameServer) {
    for (ConnectionDialog dialog :
         {ConnectionDialog::connectionFailedDialog, ConnectionDialog::disconnectedFromServerDialog}) {
        // Set again in each round because the previous failure dialog cleared it. Showing
        // statusDialog first proves that not every dialog does so.
        ConnectionLogic::SetGameServerAdress("127.0.0.1:1");
        logic.ActivateDialog(ConnectionDialog::statusDialog);
        EXPECT_EQ(ConnectionLogic::GameServerAdress(), "127.0.0.1:1");
        logic.ActivateDialog(dialog);
        EXPECT_EQ(ConnectionLogic::GameServerAdress(), "");
        EXPECT_EQ(logic.CurrentDialog(), dialog);
        EXPECT_FALSE(scene.IsDialogActive(ConnectionDialog::statusDialog));
        EXPECT_TRUE(scene.IsDialogActive(dialog));
    }
}

// The base constructor has already reset the static state when this one installs the client and
// account. The destructor puts the previous client back before http is destroyed, so no pointer to
// it is left behind.
class CountryLookupTest : public ConnectionLogicTest {
protected:
    CountryLookupTest() {
        previous = korv::HttpClient::SetCurrent(&http);
        ConnectionLogic::countryLookupHost = "https://geo.test";
        auto account = std::make_unique<GameData::AccountData>();
        account->country = "XX";
        ServerRequest::SetAccount(std::move(account));
    }
    ~CountryLookupTest() override {
        korv::HttpClient::SetCurrent(previous);
        ConnectionLogic::countryLookupHost.clear();
    }
    // Steps at most 100 frames of 0.05, five seconds of logic time, so a lookup that never ends
    // fails the test instead of hanging it.
    void Run() {
        logic.StartCountryLookup("10.0.0.1");
        for (int i = 0; i < 100 && logic.IsCountryLookupRunning(); ++i) logic.Update(0.05f);
        EXPECT_FALSE(logic.IsCountryLookupRunning());
    }
    korv::RecordingHttpClient http;
    korv::IHttpClient* previous = nullptr;
};

TEST_F(CountryLookupTest, ACodeBecomesTheAccountsCountry) {
    http.results.push_back({false, 200, "", "DE"});
    Run();
    EXPECT_EQ(ServerRequest::account()->country, "DE");
    ASSERT_EQ(http.calls.size(), 1u);
    EXPECT_EQ(http.calls[0].url, "https://geo.test/external/api/ip2country?ip=10.0.0.1");
    EXPECT_EQ(http.calls[0].timeoutSeconds, 2);
}

TEST_F(CountryLookupTest, UndefinedKeepsTheCountryAndFiveFailuresGiveUp) {
    // A successful request whose answer is "__" ends the lookup after one call and leaves "XX" in
    // place.
    http.results.push_back({false, 200, "", "__"});
    Run();
    EXPECT_EQ(ServerRequest::account()->country, "XX");
    EXPECT_EQ(http.calls.size(), 1u);

    http.calls.clear();
    // Six failures are queued for five expected calls: a sixth try would still find a result and
    // be counted, so the lookup itself must have stopped.
    for (int i = 0; i < 6; ++i) http.results.push_back({true, 0, "timed out", ""});
    CapturingLogSink log;
    Run();
    EXPECT_EQ(http.calls.size(), 5u);
    EXPECT_EQ(ServerRequest::account()->country, "XX");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "timed out"));
}

// The delay lies between 0.1 and 0.21: no call after 0.1, one after 0.1 + 0.11. The same steps
// after the failure show that the wait starts anew for the second try.
TEST_F(CountryLookupTest, EachTryWaitsTheConnectionDelay) {
    http.results.push_back({true, 0, "refused", ""});
    http.results.push_back({false, 200, "", "FR"});
    logic.StartCountryLookup("::1");
    logic.Update(0.1f);
    EXPECT_TRUE(http.calls.empty());
    logic.Update(0.11f);
    EXPECT_EQ(http.calls.size(), 1u);
    // The colons of an IPv6 address are percent-encoded in the query, so "::1" becomes "%3A%3A1".
    EXPECT_EQ(http.calls[0].url, "https://geo.test/external/api/ip2country?ip=%3A%3A1");
    logic.Update(0.01f);  // the failure is seen; the next try waits again
    logic.Update(0.1f);
    EXPECT_EQ(http.calls.size(), 1u);
    logic.Update(0.11f);
    logic.Update(0.01f);
    EXPECT_EQ(http.calls.size(), 2u);
    EXPECT_EQ(ServerRequest::account()->country, "FR");
}

}  // namespace
}  // namespace KorvaneServer
