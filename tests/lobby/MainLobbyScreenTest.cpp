// The main lobby screen: the chapter globe, the characters' conversation, the
// events button and its tournament poll, the offer wall's rewards; and the
// reader of a mission's conversation text.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "data/tables/ChallengesDB.h"
#include "data/tables/CharactersDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/GameMessageUI.h"
#include "lobby/LobbyCharacters.h"
#include "lobby/LobbyScreens.h"
#include "lobby/LobbyUI.h"
#include "lobby/MainLobbyScreen.h"
#include "lobby/RecordedScreens.h"
#include "data/serialization/Serializer.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/operations/AddCashRequest.h"
#include "protocol/messages/responses/AddCashResponse.h"
#include "protocol/messages/responses/GetCurrentTournamentsResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/FacadeEvents.h"
#include "shell/LobbyHubServices.h"
#include "shell/ShellWorld.h"
#include "support/FakePeer.h"
#include "support/OnlineSession.h"
#include "support/SessionHost.h"
#include "support/TableFiles.h"
#include "ui/DialogsTestSupport.h"
#include "ui/GameButtonUI.h"
#include "ui/MessageBox.h"

namespace korvane_main_lobby_test {

namespace engine = korv::engine;
using FacadeJson = analytics_test::FacadeRecorder::Json;
using KorvaneCommon::UI::GameButtonUI;
using KorvaneCommon::UI::GameMessageUI;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::ChallengeData;
using KorvaneServer::GameData::ChallengesDB;
using KorvaneServer::GameData::CharacterData;
using KorvaneServer::GameData::CharactersDB;
using KorvaneServer::GameData::MissionData;
using KorvaneServer::GameData::MissionsDB;
using KorvaneServer::Operations::OperationCodes;
using Strings = std::vector<std::string>;

// Completing this challenge moves the current mission from 1 to 2, and with it the globe from
// chapter 1 to chapter 3 and the conversation from AshCaller to Morrowin.
constexpr int32_t kSecondMissionChallenge = 900;

// A null parent leaves the object at the root of the world, which the main screen and its
// background rely on.
engine::GameObject* ChildOf(engine::World& w, engine::GameObject* parent, const std::string& name, bool active = true) {
    engine::GameObject* o = w.CreateGameObject(name);
    if (parent) o->transform()->SetParent(parent->transform(), false);
    o->SetActive(active);
    return o;
}

// Missions 1 (chapter 1) and 2 (chapter 3, opened by mission 1's challenge kSecondMissionChallenge), each with
// its conversation; characters 12 and 7; a main screen whose background holds three
// globes, whose four characters' tap areas, speech box and events button are set.
struct HubWorld {
    // The first member, so the tables are emptied before a row is added and the guard is the last
    // to be destroyed.
    korv::testing::ClearedTables cleared{&MissionsDB::Instance(), &ChallengesDB::Instance(), &CharactersDB::Instance()};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    // The peers and the host are declared before the account because the account's initialiser
    // connects through them.
    korv::test::FakePeerFactory peers;
    korv::test::SessionHost host;
    shell_test::ShellWorld shell;
    engine::World& w = shell.world;
    ui_test::RegisteredDialogs dialogs{w};
    // The session's account: the screen and the bundle rules read it there.
    AccountData& account = [this]() -> AccountData& {
        // The reset comes first so that a session left from earlier cannot mix with the new
        // connection. SetAccount takes ownership, and the returned reference is good for as long
        // as that account stays in the session.
        ServerRequest::ResetForTests();
        korv::test::ConnectAuthorised(peers, host);
        ServerRequest::SetAccount(std::make_unique<AccountData>());
        return *ServerRequest::account();
    }();
    // Points at the very account the session owns, so a challenge completed through either path is
    // seen by code that uses the other.
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scopedAccount{provider};
    RecordingLobbyHubServices hub;
    ScopedLobbyHubServices scopedHub{hub};
    // This and the pointers below belong to the screen made last; MakeScreen overwrites them when
    // a test builds a second one.
    MainLobbyScreen* screen = nullptr;
    engine::GameObject* background = nullptr;
    std::vector<engine::GameObject*> globes;
    GameMessageUI* speech = nullptr;
    GameButtonUI* events = nullptr;

    explicit HubWorld(const std::string& firstDialogs = "AshCaller, hello_12, more_12",
                      const std::string& secondDialogs = "Morrowin, later_7") {
        // The battle pass data and the current tournaments are static, so they are cleared to keep
        // another test's values out of the new screen.
        ServerRequest::BattlePassData.reset();
        MainLobbyScreen::CurrentTournaments.clear();
        korv::LocalizationStore::SetCurrent(
            "English", {{"hello_12", "Hello there"}, {"more_12", "One more thing"}, {"later_7", "Later"},
                        {"no_active_events_text", "No events"}, {"button_ok", "OK"}});
        // The ids match the number at the end of a text key: "hello_12" is spoken by character 12,
        // whose name and portrait the message then carries.
        CharactersDB::Instance().AddItem(korv::testing::RowOf<CharacterData>({{"id", 12}, {"name", "ash_name"}, {"portrait", "ash"}}));
        CharactersDB::Instance().AddItem(korv::testing::RowOf<CharacterData>({{"id", 7}, {"name", "mor_name"}, {"portrait", "mor"}}));
        // A required challenge of 0 leaves mission 1 open from the start, while mission 2 waits
        // for kSecondMissionChallenge.
        AddMission(1, 1, 0, firstDialogs);
        AddMission(2, 3, kSecondMissionChallenge, secondDialogs);
        // Mission 1's challenge opens mission 2: the campaign chain is 1, 2.
        ChallengesDB::Instance().AddItem(korv::testing::RowOf<ChallengeData>({{"id", kSecondMissionChallenge}, {"scene_id", 1}}));
        // Past the start: the conversation is offered.
        Complete(GameParameters::missionLockChallenge);
        // Comes last, when the tables, the texts and the account are in place; the screen stays
        // inactive until Show.
        MakeScreen();
    }
    ~HubWorld() {
        korv::LocalizationStore::ResetForTests();
        ServerRequest::ResetForTests();
        MainLobbyScreen::CurrentTournaments.clear();
    }

    // The conversation text travels in the not_available_actions_in_lobby column. Both missions
    // are main missions, which puts them in the campaign chain.
    void AddMission(int32_t id, int32_t chapter, int32_t required, const std::string& dialogs) {
        MissionsDB::Instance().AddItem(korv::testing::RowOf<MissionData>(
            {{"id", id}, {"chapter", chapter}, {"required_challenge", required}, {"is_main_mission", true},
             {"mission_type", 1}, {"not_available_actions_in_lobby", dialogs}}));
    }
    void Complete(int32_t challenge) { account.completedChallengesData.push_back({challenge, {}, 0}); }

    void MakeScreen() {
        // Created inactive, so that the first Show is what triggers the enable hook, after the
        // fields below have been set.
        engine::GameObject* root = ChildOf(w, nullptr, "_MainLobbyScreen", false);
        screen = root->AddComponent<MainLobbyScreen>();
        background = ChildOf(w, nullptr, "MainBackground");
        screen->_screenBackground = background;
        // The globes' container sits two levels below the background, so the screen has to find it
        // by its name and not among the direct children.
        engine::GameObject* holder = ChildOf(w, ChildOf(w, background, "World"), "Globes");
        screen->_chaptersGlobesContainerName = "Globes";
        // A second call builds a new background, and the list must then hold the new globes alone.
        globes.clear();
        for (int i = 1; i <= 3; ++i) globes.push_back(ChildOf(w, holder, "Globe" + std::to_string(i)));
        // The order must follow the values of LobbyCharacter, because TapCharacter uses the enum
        // value as the index into this list.
        for (const char* name : {"HeroTap", "AshCallerTap", "MorrowinTap", "NpcTap"}) {
            engine::GameObject* area = ChildOf(w, root, name, false);
            area->AddComponent<engine::Button>();
            screen->charactersButtons.push_back(area);
        }
        engine::GameObject* speechObject = ChildOf(w, root, "Speech", false);
        speech = speechObject->AddComponent<GameMessageUI>();
        speech->_nameLabel = ChildOf(w, speechObject, "Name")->AddComponent<engine::Text>();
        speech->_textLabel = ChildOf(w, speechObject, "Line")->AddComponent<engine::Text>();
        screen->_messageDialog = speech;
        engine::GameObject* eventsObject = ChildOf(w, root, "Events");
        events = eventsObject->AddComponent<GameButtonUI>();
        events->_button = eventsObject->AddComponent<engine::Button>();
        events->_canvasGroup = eventsObject->AddComponent<engine::CanvasGroup>();
        events->_marker = ChildOf(w, eventsObject, "Marker");
        screen->_eventsLobbyButton = events;
    }
    // Shown: the enable hook prepares the screen once and activates it.
    void Show() { screen->gameObject()->SetActive(true); }
    // A tap on the character's tap area, through its button.
    void TapCharacter(LobbyCharacter character) {
        // The index is not checked, so the character must be one of the four that have a tap area.
        // The click is invoked even if the area is hidden.
        screen->charactersButtons[static_cast<size_t>(character)]->GetComponent<engine::Button>()->onClick.Invoke();
    }
    Strings ShownGlobes() const {
        Strings shown;
        // Looks at the globe's own active flag and not at its parents, so hiding the background
        // would not change the result.
        for (engine::GameObject* g : globes)
            if (g->activeSelf()) shown.push_back(g->name());
        return shown;
    }
    Strings ShownTapAreas() const {
        Strings shown;
        for (const auto& b : screen->charactersButtons)
            if (b->activeSelf()) shown.push_back(b->name());
        return shown;
    }
    // Counts the messages with this code on the current peer since it was created, so tests
    // compare running totals and not differences.
    size_t Sends(OperationCodes code) {
        size_t count = 0;
        for (const auto& sent : peers.Current()->Sends())
            if (sent.code == static_cast<uint8_t>(code)) ++count;
        return count;
    }
};

TEST(MainLobbyScreen, SpecialButtonsNeedAnAccountThatCompletedTheOffersChallenge) {
    EXPECT_FALSE(MainLobbyScreen::CanShowSpecialButtons()) << "no account";
    AccountData account;
    FixedSessionAccount provider(&account);
    ScopedSessionAccount scoped(provider);
    // An account alone is not enough: its challenge list is still empty here.
    EXPECT_FALSE(MainLobbyScreen::CanShowSpecialButtons());
    account.completedChallengesData.push_back({GameParameters::showOffersChallengeId, {}, 0});
    EXPECT_TRUE(MainLobbyScreen::CanShowSpecialButtons());
}

// Only the globe of the current mission's chapter shows; with no mission open the
// empty mission has chapter 0 and no globe shows.
TEST(MainLobbyScreen, OnlyTheCurrentChaptersGlobeShows) {
    struct Case {
        const char* name;
        bool secondOpen;
        bool anyOpen;
        Strings globes;
    };
    for (const Case& c : std::vector<Case>{{"chapter 1", false, true, {"Globe1"}},
                                           {"chapter 3", true, true, {"Globe3"}},
                                           {"no mission", false, false, {}}}) {
        SCOPED_TRACE(c.name);
        HubWorld h;
        // Done before Show, because the current mission is worked out when the screen is prepared.
        if (c.secondOpen) h.Complete(kSecondMissionChallenge);
        if (!c.anyOpen) {
            // A lone first mission makes no chain: no mission is current.
            MissionsDB::Instance().Clear();
            // The table now holds mission 1 and nothing that follows it. It is added with an empty
            // conversation text, as no mission is going to be current.
            h.AddMission(1, 1, 0, "");
        }
        h.Show();
        EXPECT_EQ(h.ShownGlobes(), c.globes);
        // Chapter 3 when the second mission is open, 1 when only the first is, and 0 for the empty
        // mission, which matches none of Globe1 to Globe3.
        EXPECT_EQ(h.screen->CurrentMission().chapter, c.secondOpen ? 3 : (c.anyOpen ? 1 : 0));
    }
}

// The lobby shows its first screen before the background's object has arrived: the scene
// is set up when it arrives (the globe and the character), not before.
TEST(MainLobbyScreen, TheSceneIsSetUpWhenTheBackgroundArrivesAfterTheScreen) {
    HubWorld h;
    // The parent of the first globe is the Globes container, so the whole set can be taken away
    // and brought back as one object.
    engine::GameObject* arrived = h.globes.front()->transform()->parent()->gameObject();
    // Detached before Show, so the background exists but its content has not arrived.
    arrived->transform()->SetParent(nullptr, false);
    // All three are switched on so that the check after Show can tell untouched globes from a set
    // that has been filtered to one.
    for (engine::GameObject* g : h.globes) g->SetActive(true);
    h.Show();
    EXPECT_TRUE(h.ShownTapAreas().empty()) << "no background object yet";
    EXPECT_EQ(h.ShownGlobes(), (Strings{"Globe1", "Globe2", "Globe3"})) << "untouched";
    // The parent is set before OnAssetLoad because the screen reacts only to objects that lie
    // under its background.
    arrived->transform()->SetParent(h.background->transform(), false);
    h.screen->OnAssetLoad(arrived);
    EXPECT_EQ(h.ShownGlobes(), Strings{"Globe1"});
    EXPECT_EQ(h.ShownTapAreas(), Strings{"AshCallerTap"});
    // This object has no parent and is not under the background; the two messages already read
    // must be neither dropped nor read again.
    h.screen->OnAssetLoad(h.w.CreateGameObject("Elsewhere"));
    EXPECT_EQ(h.screen->Messages().size(), 2u) << "an object outside the background changes nothing";
}

// "AshCaller, hello_12, more_12": the AshCaller tap area shows; taps show the lines in
// order; the tap after the last hides the characters and the box for good, until the
// current mission changes and brings its own conversation.
TEST(MainLobbyScreen, AConversationIsReadToItsEndOnceAndANewMissionBringsTheNext) {
    // Created before the world, so that events sent while the screen is built and shown are
    // captured as well.
    analytics_test::FacadeRecorder analytics;
    HubWorld h;
    h.Show();
    EXPECT_EQ(h.ShownTapAreas(), Strings{"AshCallerTap"});
    ASSERT_EQ(h.screen->Messages().size(), 2u);
    // The portrait and the name come from the row of character 12, while the text is still the
    // key; it is turned into the phrase when the line is shown.
    EXPECT_EQ(h.screen->Messages()[0], (CharacterMessage{"ash", "ash_name", "hello_12"}));

    h.TapCharacter(LobbyCharacter::AshCaller);
    EXPECT_TRUE(h.speech->gameObject()->activeSelf());
    EXPECT_EQ(h.speech->_textLabel->text(), "Hello there");
    h.TapCharacter(LobbyCharacter::AshCaller);
    EXPECT_EQ(h.speech->_textLabel->text(), "One more thing");
    // The last line is on display, but the conversation counts as read only with the tap that
    // closes it.
    EXPECT_EQ(h.preferences.GetInt(MainLobbyScreen::CHARACTER_DIALOG_SEEN_KEY), 0) << "not read to its end yet";
    // The third tap finds no line left: it hides the box and the tap area and stores the seen
    // flag.
    h.TapCharacter(LobbyCharacter::AshCaller);
    EXPECT_FALSE(h.speech->gameObject()->activeSelf());
    EXPECT_TRUE(h.ShownTapAreas().empty());
    EXPECT_EQ(h.preferences.GetInt(MainLobbyScreen::CHARACTER_DIALOG_SEEN_KEY), 1);
    EXPECT_EQ(h.hub.calls, (Strings{"SetOfferwallListener", "DisablePromobeam"}));
    // Each tap is a character click for both product-analytics wrappers.
    Strings clicks;
    for (const auto& event : analytics.Calls("progress", "event"))
        if (event["name"] == "Lobby_Character_Click") clicks.push_back(event["parameters"]["name"]);
    // Three clicks for two lines, because the closing tap is reported like the others.
    EXPECT_EQ(clicks, Strings(3, "AshCallerTap"));
    const Strings product = analytics.Events("product");
    EXPECT_EQ(std::count(product.begin(), product.end(), "Lobby_Character_Click"), 3);

    // Activates the same screen again with the same mission; the stored flag keeps the tap area
    // hidden.
    h.screen->OnActivated();
    EXPECT_TRUE(h.ShownTapAreas().empty()) << "a read conversation is not offered again";

    // The next visit, with mission 2 open: a new conversation.
    h.Complete(kSecondMissionChallenge);
    // The old screen is hidden and a new one is built in the same world, so the preferences with
    // the seen flag carry over to the next visit.
    h.screen->gameObject()->SetActive(false);
    h.MakeScreen();
    h.Show();
    // The stored mission differs from the new current one, which is how the screen can tell that
    // the seen flag belongs to an earlier conversation.
    EXPECT_EQ(h.preferences.GetInt(MainLobbyScreen::LAST_CURRENT_MISSION_KEY), 2);
    EXPECT_EQ(h.ShownTapAreas(), Strings{"MorrowinTap"});
}

// The bad forms of a conversation text: each bad line is logged and skipped; a first
// part that is no character shows no tap area; nothing before the start of the game.
TEST(MainLobbyScreen, BadConversationPartsAreLoggedAndSkipped) {
    struct Case {
        const char* text;
        size_t lines;
        Strings tapAreas;
        const char* logged;
    };
    // The first part names the character and each later part is a text key ending in a character
    // id. A key without a text, or with an ending that is no number, is dropped while the good
    // ones stay: "later_7 , button_ok" leaves one line. Spaces around the parts are ignored. A tap
    // area needs both a known character and at least one line, so "Stranger, hello_12" keeps its
    // line but shows no area.
    for (const Case& c : std::vector<Case>{
             {"AshCaller, hello_12", 1, {"AshCallerTap"}, nullptr},
             {"AshCaller, missing_12, hello_12", 1, {"AshCallerTap"}, "Localization not found: missing_12"},
             {"AshCaller, no_active_events_text", 0, {}, "Lobby dialog in wrong format: text must be int."},
             {"AshCaller, later_7 , button_ok", 1, {"AshCallerTap"}, "Lobby dialog in wrong format: ok must be int."},
             {"Stranger, hello_12", 1, {}, "Lobby dialog in wrong format: Stranger must be LobbyCharacter."},
             {" OptionalNpc ,hello_12", 1, {"NpcTap"}, nullptr},
             {"AshCaller", 0, {}, nullptr},
             {"", 0, {}, nullptr}}) {
        SCOPED_TRACE(c.text);
        // Stands before the world because the conversation is read, and its errors are logged,
        // while the screen is shown.
        CapturingLogSink log;
        HubWorld h(c.text);
        h.Show();
        EXPECT_EQ(h.screen->Messages().size(), c.lines);
        EXPECT_EQ(h.ShownTapAreas(), c.tapAreas);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
    }
    CapturingLogSink log;
    // Calls the reader without a screen. The first function accepts every text key and the second
    // finds no character, so the missing character is the sole reason to drop the line.
    const LobbyConversation unknown = LobbyConversationReader::Read(
        "MainHero, a_5", [](const std::string&) { return true; }, [](int32_t) { return nullptr; });
    EXPECT_TRUE(unknown.messages.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Character with dataId 5 not found in CharactersDB!"));

    HubWorld early;
    // Undoes the challenge that the HubWorld constructor completes, which puts the account back
    // into the early phase before the screen is shown.
    early.account.completedChallengesData.clear();
    early.Show();
    EXPECT_TRUE(early.ShownTapAreas().empty()) << "no conversation in the early phase";
    EXPECT_TRUE(early.screen->Messages().empty());
}

// With nothing on, the events button is half transparent without its marker and its tap
// tells there are no events; a visible tournament brings it up, with the list on a tap.
TEST(MainLobbyScreen, TheEventsButtonFollowsTheTournamentsAndRewards) {
    HubWorld h;
    h.Show();
    EXPECT_FLOAT_EQ(h.events->CanvasGroup()->alpha, MainLobbyScreen::INACTIVE_EVENTS_TRANSPARENCY);
    EXPECT_FALSE(h.events->_marker->activeSelf());
    // The button stays clickable while it is half transparent; without an event the tap opens a
    // message box in place of the list.
    h.events->Button()->onClick.Invoke();
    EXPECT_TRUE(KorvaneCommon::UI::MessageBox::IsShowing());
    EXPECT_EQ(h.dialogs.box->_textLabel->text(), "No events");

    struct Case {
        KorvaneServer::GameData::TournamentStatus status;
        bool withData;
        bool active;
    };
    using Status = KorvaneServer::GameData::TournamentStatus;
    // A tournament counts while it is visible, active or ended, so players can still open one that
    // is over. Closed and not active ones do not count, and an active one without data does not
    // either.
    for (const Case& c : std::vector<Case>{{Status::VISIBLE, true, true}, {Status::ACTIVE, true, true},
                                           {Status::ENDED, true, true}, {Status::CLOSED, true, false},
                                           {Status::NOT_ACTIVE, true, false}, {Status::ACTIVE, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.status));
        KorvaneServer::GameData::CurrentTournamentData t;
        t.Status = c.status;
        if (c.withData) t.Data.emplace();
        auto reply = std::make_shared<KorvaneServer::Operations::GetCurrentTournamentsResponse>();
        reply->accountCurrentTournaments.push_back(t);
        // Hands the reply to the screen directly, without a request, and the one screen is used
        // for all the cases, so the button must be able to go down again as well as up.
        h.screen->OnTournamentsResponse(reply);
        EXPECT_FLOAT_EQ(h.events->CanvasGroup()->alpha, c.active ? 1.0f : MainLobbyScreen::INACTIVE_EVENTS_TRANSPARENCY);
        EXPECT_EQ(h.events->_marker->activeSelf(), c.active);
        // Leaves just the call made by the tap; an inactive button must then produce no call at
        // all.
        h.hub.calls.clear();
        h.events->Button()->onClick.Invoke();
        EXPECT_EQ(h.hub.calls, c.active ? Strings{"ShowTournamentsList 1"} : Strings{});
    }
    h.hub.giftBoxAvailable = true;
    // Both lists are empty and the last case left the button inactive, so the marker can come only
    // from the gift box.
    h.screen->SetTournamentsData({}, {});
    EXPECT_TRUE(h.events->_marker->activeSelf()) << "the gift box counts as an event";
}

// The tournaments are asked for on the first frame shown, then not before a minute has passed.
// Each showing marks the shop's boosters button by the lootboxes the account holds, and lets the
// suggestions pop an offer.
TEST(MainLobbyScreen, EachShowingMarksTheBoostersButtonByTheLootboxesAndTriesTheOffers) {
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> lootboxes;
        bool marked;
    };
    // An entry with a count of 0 does not mark the button: {5, 0} alone gives false, and adding
    // {6, 2} gives true.
    for (const Case& c : std::vector<Case>{{{}, false}, {{{5, 0}}, false}, {{{5, 0}, {6, 2}}, true}}) {
        HubWorld hub;
        for (const auto& [id, count] : c.lootboxes) hub.account.lootboxes[id] = count;
        engine::GameObject* lobbyObject = ChildOf(hub.w, nullptr, "LobbyUI", false);
        auto* lobby = lobbyObject->AddComponent<korv::client::LobbyUI>();
        // The controller is there to be found through its links, so it is disabled before its
        // object is activated and does not run its start.
        lobby->SetEnabled(false);
        auto* shop = ChildOf(hub.w, lobbyObject, "Shop", false)->AddComponent<korv::client::NewShopScreen>();
        auto* suggestions = ChildOf(hub.w, lobbyObject, "Suggestions")->AddComponent<korv::client::SuggestionsManager>();
        lobby->_newShopScreen = shop;
        lobby->_suggestionsManager = suggestions;
        // Activated before the main screen is shown, since the shop and the suggestions are
        // reached through the lobby during the showing.
        lobbyObject->SetActive(true);

        hub.Show();
        ASSERT_EQ(shop->buttonAlerts.size(), 1u);
        EXPECT_EQ(shop->buttonAlerts[0], std::make_pair(std::string("Boosters"), c.marked));
        EXPECT_EQ(suggestions->offerShowings, 1);
        // Hiding and showing the same screen again must repeat both calls, so the counts go from 1
        // to 2 and the work is not limited to the first showing.
        hub.screen->gameObject()->SetActive(false);
        hub.Show();
        EXPECT_EQ(shop->buttonAlerts.size(), 2u);
        EXPECT_EQ(suggestions->offerShowings, 2);
    }
}

TEST(MainLobbyScreen, TheTournamentsAreAskedAtOnceAndThenOnceAMinute) {
    HubWorld h;
    h.Show();
    // The first frame sends the request whatever its length; the minute is counted from here.
    h.w.Step(0.5f);
    EXPECT_EQ(h.Sends(OperationCodes::GetCurrentTournaments), 1u);
    // Sixty steps of 1 s bring the wait to exactly 60 s, which is not enough, because the limit
    // has to be exceeded.
    for (int i = 0; i < 60; ++i) h.w.Step(1.0f);
    EXPECT_EQ(h.Sends(OperationCodes::GetCurrentTournaments), 1u) << "exactly a minute later: not yet";
    // The wait is now 60.25 s, so the second request goes out.
    h.w.Step(0.25f);
    EXPECT_EQ(h.Sends(OperationCodes::GetCurrentTournaments), 2u) << "past the minute";
    h.screen->gameObject()->SetActive(false);
    // Seventy seconds would be enough for another request if the hidden screen still counted time.
    for (int i = 0; i < 70; ++i) h.w.Step(1.0f);
    EXPECT_EQ(h.Sends(OperationCodes::GetCurrentTournaments), 2u) << "not while hidden";
}

// The battle-pass button waits for the data; an empty poster key becomes "BP_new_juggernaut".
TEST(MainLobbyScreen, TheBattlePassButtonWaitsForItsData) {
    HubWorld h;
    h.Show();
    // Lets the first frame do its one-time work before the calls are cleared, so the empty list
    // below is about an ordinary frame without battle pass data.
    h.w.Step(0.1f);
    h.hub.calls.clear();
    h.w.Step(0.1f);
    EXPECT_TRUE(h.hub.calls.empty());
    // The poster key is left empty on purpose, so the next frame has to fill in the default name.
    ServerRequest::BattlePassData.emplace();
    ServerRequest::BattlePassData->seasonNumber = 4;
    h.w.Step(0.1f);
    EXPECT_EQ(h.hub.calls,
              (Strings{"SetBattlePassPosterData BP_new_juggernaut true", "SetupBattlePassButton BP_new_juggernaut 4"}));
}

// An offer-wall reward asks for its amount in its currency's slot (zeros for an index out of
// range); only a five-slot reply is credited, with gold reported.
TEST(MainLobbyScreen, OfferWallRewardsAskForCashAndOnlyAFiveSlotReplyIsCredited) {
    analytics_test::FacadeRecorder analytics;
    HubWorld h;
    h.Show();
    // Showing the screen registers it as the listener, which is how a reward reaches
    // OnRewardRecieved.
    EXPECT_EQ(h.hub.offerwallListener, h.screen);
    struct Case {
        int32_t index;
        std::vector<int32_t> asked;
    };
    // The amount 7 goes into the slot of the given index out of five: index 4 gives {0, 0, 0, 0,
    // 7}. For 5 and -1 no slot matches, yet a request is still sent, with five zeros.
    for (const Case& c : std::vector<Case>{{4, {0, 0, 0, 0, 7}}, {0, {7, 0, 0, 0, 0}}, {5, {0, 0, 0, 0, 0}}, {-1, {0, 0, 0, 0, 0}}}) {
        SCOPED_TRACE(c.index);
        const size_t before = h.peers.Current()->Sends().size();
        h.screen->OnRewardRecieved(7, c.index);
        const auto sends = h.peers.Current()->Sends();
        ASSERT_EQ(sends.size(), before + 1);
        ASSERT_EQ(sends.back().code, static_cast<uint8_t>(OperationCodes::AddCash));
        KorvaneServer::Operations::AddCashRequest request;
        // Reads the sent table back into a request, so the check covers what was serialised and
        // not just the call's arguments.
        KorvaneServer::Utils::Serializer::FromData(sends.back().table, request);
        EXPECT_EQ(request.cash, c.asked);
    }
    h.account.cash = {0, 0, 0, 0, 10};
    // Drops the events recorded so far, so the single event expected below comes from the replies.
    analytics.Clear();
    auto four = std::make_shared<KorvaneServer::Operations::AddCashResponse>();
    // One slot short of the expected five; neither the account nor the analytics may change.
    four->cash = {1, 0, 0, 9};
    h.screen->OnResponseAddCash(four);
    EXPECT_EQ(h.account.cash, (std::vector<int32_t>{0, 0, 0, 0, 10})) << "a four-slot reply is ignored";
    auto five = std::make_shared<KorvaneServer::Operations::AddCashResponse>();
    five->cash = {1, 0, 0, 0, 7};
    h.screen->OnResponseAddCash(five);
    // The reply is added slot by slot: 0 + 1 gives 1 in the first and 10 + 7 gives 17 in the last.
    EXPECT_EQ(h.account.cash, (std::vector<int32_t>{1, 0, 0, 0, 17}));
    const std::vector<FacadeJson> earned = analytics.Calls("progress", "event");
    // The first slot grew too, but one event is sent, for the gold in the last slot. Its balance
    // of 17 is the amount after crediting, so the account is updated before the report.
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0].dump(),
              R"({"name":"hard_earned","parameters":{"type":"earned","source":"offerwall","sum":7,"balance":17}})");
}

}  // namespace korvane_main_lobby_test
