// The PvP search screen over a scripted peer: the search asked one second
// after the screen shows (a duel with its own unit), the back button that
// aborts only a search the server has taken, and once, the bot button, and the
// ready game that takes the tokens and loads the PvP level.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "data/serialization/Serializer.h"
#include "data/tables/MissionsDB.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "lobby/Frame.h"
#include "lobby/PvpSearchScreenUI.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/ResponseFactory.h"
#include "protocol/messages/events/GameReadyEvent.h"
#include "protocol/messages/operations/AbortMatchMakingRequest.h"
#include "protocol/messages/operations/StartGameRequest.h"
#include "protocol/messages/responses/AbortMatchMakingResponse.h"
#include "protocol/messages/responses/StartGameResponse.h"
#include "services/FacadeEvents.h"
#include "shell/ClientTypes.h"
#include "shell/LobbyUI.h"
#include "shell/PvpServices.h"
#include "shell/ShellWorld.h"
#include "shell/UGUISceneLoaderLogic.h"
#include "support/OnlineSession.h"

namespace korvane_pvp_search_test {

namespace engine = korv::engine;
using KorvaneCommon::UI::Frame;
using KorvaneCommon::UI::PvpSearchScreenUI;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::Operations::OperationCodes;
using Mate = AccountData::PlayerUnits;
using Armor = AccountData::ArmorType;

// Counts the lobby's close requests instead of asking a lobby.
class ClosingSearchScreen : public PvpSearchScreenUI {
public:
    // The base call is left out, so a close shows up only as a higher count and the screen stays
    // alive for the assertions that follow.
    void CloseScreen() override { ++closes; }
    int closes = 0;
};

engine::GameObject* SearchChild(engine::World& w, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = w.CreateGameObject(name);
    o->transform()->SetParent(parent->transform(), false);
    return o;
}

// Puts a search screen on top of an online session whose server side is a scripted peer. A test
// builds the hidden screen with MakeScreen, shows it so that the delayed search starts, picks what
// was sent with SentOf and replies through Answer. Two clocks are driven by hand: Step moves the
// world and with it the screen's timers, while Answer runs a host frame to bring a reply in.
class PvpSearchScreenTest : public korv::test::OnlineSessionTest {
protected:
    void SetUp() override {
        RegisterClientTypes();
        GoOnline();
        // ServerRequest takes ownership of the account, and the test keeps a plain pointer to it.
        // The provider gets the same pointer, so tokens taken by the screen can be read straight
        // from account->cash, where index 3 holds the tokens.
        auto owned = std::make_unique<AccountData>();
        owned->name = "Neo";
        owned->cash = {0, 0, 0, 5, 0};
        ServerRequest::SetAccount(std::move(owned));
        account = ServerRequest::account();
        provider = std::make_unique<FixedSessionAccount>(account);
        scopedAccount = std::make_unique<ScopedSessionAccount>(*provider);
        korv::Preferences::SetCurrent(&preferences);
    }
    void TearDown() override {
        // The current preferences point at a fixture member, so they are unset before that member
        // is destroyed.
        korv::Preferences::SetCurrent(nullptr);
        // The scoped provider goes before ServerRequest is reset, because it hands out a pointer
        // to the account that ServerRequest owns.
        scopedAccount.reset();
        ServerRequest::ResetForTests();
        // The scene name is static and would otherwise carry over into the next test, which may
        // expect it to be empty.
        UGUISceneLoaderLogic::_sceneNameToLoad.clear();
    }

    // The screen with its avatars, effects, bot button and a window frame with a back button; hidden.
    void MakeScreen() {
        engine::World& w = shell.world;
        root = w.CreateGameObject("PvpSearchScreen");
        // The root is hidden before the screen is added, so the fields below are all wired by the
        // time SetActive(true) starts the screen and its delay. Calling MakeScreen again replaces
        // root, screen and frame but does not destroy the earlier objects; a looping test has to
        // retire them itself.
        root->SetActive(false);
        screen = root->AddComponent<ClosingSearchScreen>();
        screen->_playerAvatar = SearchChild(w, root, "PlayerAvatar");
        screen->_enemyAvatar = SearchChild(w, root, "EnemyAvatar");
        screen->_searchingEffect = SearchChild(w, root, "Searching");
        screen->_searchingSuccessEffect = SearchChild(w, root, "Found");
        // Starts hidden, so finding it active later shows that the ready game switched it on.
        screen->_searchingSuccessEffect->SetActive(false);
        engine::GameObject* bot = SearchChild(w, root, "BotButton");
        screen->_playWithBotButton = bot->AddComponent<engine::Button>();
        engine::GameObject* frameObject = SearchChild(w, root, "Frame");
        frame = frameObject->AddComponent<Frame>();
        frame->_leftButton = SearchChild(w, frameObject, "Back")->AddComponent<engine::Button>();
        frame->_shopButton = SearchChild(w, frameObject, "Shop");
        screen->_windowFrame = frame;
    }
    // Shows the screen and lets the start delay run out.
    void ShowAndSearch() {
        root->SetActive(true);
        Step(1.1f);
    }
    // Frames of a tenth of a second (rounded to whole frames).
    void Step(float seconds) {
        // Adding a half before the cast rounds to the nearest frame: 0.9 s gives 9.5, cut to 9
        // frames, and 1.1 s gives 11. Without it, a product just below a whole number would lose a
        // frame.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) shell.world.Step(0.1f);
    }
    // Returns copies in sending order. Sends from earlier passes of a loop are still in the list,
    // so looping tests take back() for the newest one or compare counts.
    std::vector<korv::test::FakePeer::Sent> SentOf(OperationCodes code) {
        std::vector<korv::test::FakePeer::Sent> out;
        for (const auto& sent : Peer().Sends())
            if (sent.code == static_cast<uint8_t>(code)) out.push_back(sent);
        return out;
    }
    // Fills a default-made request from the sent table. The message code is not checked here, so
    // the caller must name the request type that belongs to it.
    template <class Request>
    std::unique_ptr<Request> Decoded(const korv::test::FakePeer::Sent& sent) {
        auto request = std::make_unique<Request>();
        KorvaneServer::Utils::Serializer::FromData(sent.table, *request);
        return request;
    }
    void Answer(const korv::test::FakePeer::Sent& sent, KorvaneServer::Operations::AbstractResponse& answer) {
        // The reply carries the UID of the request it answers, which ties it to that request; a
        // UID already set by the caller is overwritten.
        answer.requestUID = SentUid(sent);
        Peer().Respond(sent.code, 0, *KorvaneServer::Utils::Serializer::ToData(answer));
        // Runs one host frame so the reply has reached the screen when Answer returns. Callers
        // assert on the screen's state right after it.
        host.Frame();
    }
    void AnswerEmpty(const korv::test::FakePeer::Sent& sent) {
        // The response type follows from the code of the sent message, so this serves requests
        // whose reply content does not matter to the test.
        auto answer = KorvaneServer::Operations::ResponseFactory::CreateEmpty(static_cast<OperationCodes>(sent.code));
        Answer(sent, *answer);
    }
    void AnswerAbort(bool aborted) {
        // Guards the back() below, which is undefined on an empty vector. A failed ASSERT leaves
        // just this helper; the calling test runs on.
        ASSERT_FALSE(SentOf(OperationCodes::AbortMatchMaking).empty());
        KorvaneServer::Operations::AbortMatchMakingResponse answer;
        answer.isAborted = aborted;
        Answer(SentOf(OperationCodes::AbortMatchMaking).back(), answer);
    }
    // Raises the click event directly instead of going through pointer input, so a press that has
    // no effect was turned down by the screen's own handling.
    void PressBack() { frame->_leftButton->onClick.Invoke(); }

    // The PvP scene is listed because the ready-game test goes as far as letting it replace the
    // lobby.
    shell_test::ShellWorld shell{{"Lobby", "ConnectionScene", UGUISceneLoaderLogic::PVP_SCENE_NAME}};
    korv::MemoryPreferences preferences;
    // Borrowed from ServerRequest; not to be used after TearDown resets it.
    AccountData* account = nullptr;
    std::unique_ptr<FixedSessionAccount> provider;
    std::unique_ptr<ScopedSessionAccount> scopedAccount;
    RecordingLobbyUI lobbyUI;
    // Declared after the recorder it refers to, so it is destroyed first. The same order holds for
    // the services pair below.
    ScopedLobbyUI scopedLobbyUI{lobbyUI};
    RecordingPvpServices services;
    ScopedPvpServices scopedServices{services};
    analytics_test::FacadeRecorder analytics;
    engine::GameObject* root = nullptr;
    ClosingSearchScreen* screen = nullptr;
    Frame* frame = nullptr;
};

TEST_F(PvpSearchScreenTest, TheSearchIsAskedOneSecondAfterTheScreenShowsWithTheChosenSquad) {
    MakeScreen();
    // Set before the screen is shown; it comes back as isWaitForRealPlayer in the request.
    preferences.SetInt("pvp_only_real_opponents", 1);
    screen->Setup({Mate::Scout, Mate::Mate1}, Armor::Skyleader);
    root->SetActive(true);
    EXPECT_FALSE(screen->_enemyAvatar->activeSelf());
    EXPECT_TRUE(screen->_playerAvatar->activeSelf());
    EXPECT_FALSE(frame->_shopButton->activeSelf());
    // Nine frames stop short of the one-second delay and the two after them pass it, at 1.1 s, so
    // the pair of checks brackets the moment of sending.
    Step(0.9f);
    EXPECT_TRUE(SentOf(OperationCodes::StartGame).empty()) << "still waiting";
    Step(0.2f);
    const auto sent = SentOf(OperationCodes::StartGame);
    ASSERT_EQ(sent.size(), 1u);
    const auto decoded = Decoded<KorvaneServer::Operations::StartGameRequest>(sent[0]);
    const auto& request = *decoded;
    EXPECT_EQ(request.missionId, -1);
    EXPECT_EQ(request.selectedMates, (std::vector<Mate>{Mate::Scout, Mate::Mate1}));
    EXPECT_EQ(request.selectedArmor, Armor::Skyleader);
    EXPECT_TRUE(request.isPvp);
    EXPECT_TRUE(request.isWaitForRealPlayer);
    EXPECT_EQ(request.currentWave, -1);
    // One call in total: the player's avatar is set up, and the opponent's is not touched while
    // the search runs.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"SetupRatingAvatar PlayerAvatar account Neo"}));
    EXPECT_EQ(analytics.Events("product"), std::vector<std::string>{"PVP_matchmaking_start"});
    EXPECT_EQ(analytics.Events("progress"), std::vector<std::string>{"PVP_matchmaking_start"});
    // A delayed call that has run frees the timer for another.
    EXPECT_FALSE(screen->HasDelayedCall());
}

TEST_F(PvpSearchScreenTest, ADuelAsksForItsOwnUnitWhateverSquadWasChosen) {
    MakeScreen();
    // The game type is read from the lobby UI, so it has to be set before the screen asks for its
    // search.
    lobbyUI.requestedGameType = KorvaneServer::GameType::PVP_DUEL;
    screen->Setup({Mate::Scout, Mate::Mate1}, Armor::Skyleader);
    ShowAndSearch();
    const auto sent = SentOf(OperationCodes::StartGame);
    ASSERT_EQ(sent.size(), 1u);
    const auto decoded = Decoded<KorvaneServer::Operations::StartGameRequest>(sent[0]);
    const auto& request = *decoded;
    EXPECT_EQ(request.selectedDuelUnit, PvpSearchScreenUI::DUEL_UNIT_ID);
    EXPECT_EQ(request.gameType, KorvaneServer::GameType::PVP_DUEL);
    // The squad given to Setup is dropped: no mates are sent, and the armour is PowerArmor instead
    // of the chosen Skyleader.
    EXPECT_TRUE(request.selectedMates.empty());
    EXPECT_EQ(request.selectedArmor, Armor::PowerArmor);
    EXPECT_EQ(request.missionId, -1);
    EXPECT_TRUE(request.isPvp);
    EXPECT_TRUE(analytics.Events("product").empty()) << "no matchmaking for a duel";
}

TEST_F(PvpSearchScreenTest, BackDoesNothingBeforeTheReplyAndTwiceAfterItSendsOneAbort) {
    MakeScreen();
    ShowAndSearch();
    PressBack();
    PressBack();
    EXPECT_TRUE(SentOf(OperationCodes::AbortMatchMaking).empty()) << "the search is not taken yet";
    // The request has gone out, but the search counts as started only when a reply arrives. Until
    // then there is nothing on the server to abort.
    EXPECT_FALSE(screen->IsSearchStarted());
    // Any reply takes the search, even one carrying an error.
    KorvaneServer::Operations::StartGameResponse reply;
    reply.errorString = "busy";
    Answer(SentOf(OperationCodes::StartGame)[0], reply);
    EXPECT_TRUE(screen->IsSearchStarted());
    PressBack();
    PressBack();
    const auto aborts = SentOf(OperationCodes::AbortMatchMaking);
    ASSERT_EQ(aborts.size(), 1u);
    // Back and the bot button send the same message; this flag is what tells them apart.
    EXPECT_FALSE(Decoded<KorvaneServer::Operations::AbortMatchMakingRequest>(aborts[0])->playWithBot);
    EXPECT_EQ(screen->closes, 0) << "waits for the answer";
}

TEST_F(PvpSearchScreenTest, AnAbortedSearchLeavesAndARefusedOneLeavesBackDead) {
    // Both passes share one session. The second pass therefore finds the first one's messages
    // still recorded, and its own abort is the second in the list.
    for (const bool aborted : {true, false}) {
        SCOPED_TRACE(aborted);
        MakeScreen();
        ShowAndSearch();
        AnswerEmpty(SentOf(OperationCodes::StartGame).back());
        PressBack();
        AnswerAbort(aborted);
        EXPECT_EQ(screen->closes, aborted ? 1 : 0);
        // One abort in the first pass and two in the second, so the check compares with this count
        // and not with a fixed number.
        const size_t before = SentOf(OperationCodes::AbortMatchMaking).size();
        PressBack();
        EXPECT_EQ(SentOf(OperationCodes::AbortMatchMaking).size(), before) << "back stays dead";
        EXPECT_EQ(screen->closes, aborted ? 1 : 0);
        // The next MakeScreen builds a new screen beside this one, so this one is shut down first.
        screen->Deactivate();
    }
}

TEST_F(PvpSearchScreenTest, TheBotButtonWorksOnlyOnceTheSearchIsTaken) {
    MakeScreen();
    ShowAndSearch();
    engine::GameObject* bot = screen->_playWithBotButton->gameObject();
    screen->_playWithBotButton->onClick.Invoke();
    EXPECT_TRUE(SentOf(OperationCodes::AbortMatchMaking).empty());
    // An early press must leave the button visible, or the player could not use it once the reply
    // is in.
    EXPECT_TRUE(bot->activeSelf());
    AnswerEmpty(SentOf(OperationCodes::StartGame).back());
    screen->_playWithBotButton->onClick.Invoke();
    const auto aborts = SentOf(OperationCodes::AbortMatchMaking);
    ASSERT_EQ(aborts.size(), 1u);
    EXPECT_TRUE(Decoded<KorvaneServer::Operations::AbortMatchMakingRequest>(aborts[0])->playWithBot);
    EXPECT_FALSE(bot->activeSelf());
    EXPECT_TRUE(screen->CanAbortMatchmaking()) << "back still aborts";
}

TEST_F(PvpSearchScreenTest, ASecondDelayedCallIsRefusedWhileOneWaits) {
    MakeScreen();
    root->SetActive(true);
    // Showing the screen has already put the search on its single timer, which is what makes the
    // next call a second one.
    ASSERT_TRUE(screen->HasDelayedCall());
    int ran = 0;
    CapturingLogSink log;
    screen->CallWithDelay([&ran] { ++ran; }, 0.1f);
    EXPECT_TRUE(log.Contains("Already has function on timer"));
    Step(1.1f);
    // The refused call is dropped, not queued: its 0.1 s is long past and it has not run.
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(SentOf(OperationCodes::StartGame).size(), 1u) << "the first call ran";
    screen->CallWithDelay([&ran] { ++ran; }, 0.1f);
    Step(0.2f);
    EXPECT_EQ(ran, 1);
    // Hidden: a waiting call is dropped.
    screen->CallWithDelay([&ran] { ++ran; }, 0.1f);
    screen->Deactivate();
    EXPECT_FALSE(screen->HasDelayedCall());
    Step(0.2f);
    EXPECT_EQ(ran, 1);
}

TEST_F(PvpSearchScreenTest, AReadyGameTakesTheTokensShowsTheOpponentAndLoadsTheLevel) {
    struct Case {
        int32_t tokens, consumed, left;
        bool mission;
    };
    // Tokens are taken down to zero at most: 5 less 2 leaves 3, while 1 less 3 leaves 0, not -2.
    // The last case takes none and has no mission, so there is no level to load.
    for (const Case& c : std::vector<Case>{{5, 2, 3, true}, {1, 3, 0, true}, {4, 0, 4, false}}) {
        SCOPED_TRACE(c.tokens * 10 + c.consumed);
        MakeScreen();
        // Turns false when the screen is destroyed, which the plain screen pointer cannot show. It
        // is needed because the scene change removes the screen in the cases with a mission.
        const engine::Ref<ClosingSearchScreen> left(screen);
        account->cash[3] = c.tokens;
        // Mission data is static, so the case without a mission would otherwise see the one left
        // by the case before.
        ServerRequest::missionData.reset();
        if (c.mission) {
            auto mission = std::make_shared<KorvaneServer::GameData::MissionData>();
            mission->sceneName = "PvpArena";
            ServerRequest::missionData = mission;
        }
        ShowAndSearch();
        frame->gameObject()->SetActive(true);  // the lobby shows the frame
        AnswerEmpty(SentOf(OperationCodes::StartGame).back());
        // Forgets the player's avatar set-up, so the single call counted below is the opponent's.
        services.calls.clear();
        // The search time is stored in both product-analytics wrappers.
        ProductAnalyticsHelper::StorePvPSearchTime(-1);
        // Starting from -1 makes the 0 expected later a value the ready game must have written.
        ProgressAnalyticsHelper::StorePvPSearchTime(-1);
        KorvaneServer::Events::GameReadyEvent e;
        e.consumedTokens = c.consumed;
        e.nextFillTokensTime = 777;
        KorvaneServer::Events::GameReadyEvent::OpponentData rival;
        rival.name = "Rival";
        rival.pvpLeague = 4;
        rival.pvpRating = 1200;
        e.opponentData = rival;
        screen->OnGameReadyEvent(e);
        EXPECT_EQ(account->cash[3], c.left);
        EXPECT_EQ(account->nextFillTokensTime, 777);
        EXPECT_TRUE(screen->_enemyAvatar->activeSelf());
        EXPECT_FALSE(screen->_searchingEffect->activeSelf());
        EXPECT_TRUE(screen->_searchingSuccessEffect->activeSelf());
        ASSERT_EQ(services.calls.size(), 1u);
        EXPECT_EQ(services.calls[0], "SetupRatingAvatar EnemyAvatar opponent Rival 4 1200");
        EXPECT_EQ(ProductAnalyticsHelper::_PvPSearchTimeInSeconds, 0);
        EXPECT_EQ(ProgressAnalyticsHelper::_PvPSearchTimeInSeconds, 0);
        PressBack();
        EXPECT_TRUE(SentOf(OperationCodes::AbortMatchMaking).empty()) << "the opponent is found";
        Step(2.8f);
        EXPECT_TRUE(frame->gameObject()->activeSelf()) << "the frame waits 3 s";
        Step(0.4f);
        // The clock now stands at 3.2 s after the ready game. The frame is hidden if there is a
        // level to load; without mission data it stays.
        EXPECT_EQ(frame->gameObject()->activeSelf(), !c.mission);
        EXPECT_TRUE(UGUISceneLoaderLogic::_sceneNameToLoad.empty()) << "and the level 1 s more";
        Step(1.0f);
        EXPECT_EQ(UGUISceneLoaderLogic::_sceneNameToLoad, c.mission ? "PvpArena" : "");
        UGUISceneLoaderLogic::_sceneNameToLoad.clear();
        // The PvP loading scene has replaced the lobby's.
        shell.world.Step(0.1f);
        EXPECT_EQ(static_cast<bool>(left), !c.mission);
        // The screen survives only without a mission and is then removed by hand before the next
        // pass. In the other cases root went with the lobby scene and must not be touched.
        if (left) {
            screen->Deactivate();
            shell.world.DestroyImmediate(root);
        }
    }
}

}  // namespace korvane_pvp_search_test
