// The PvP set-up screen: the token cost on the play button and against the
// account's tokens, the full deck PvP always needs, the league help that opens
// by itself once, the rank data that shows the avatars and the switch, and the
// search screen that play opens with the squad.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "data/economy/PvpLeaguesDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/RewardsDB.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/Frame.h"
#include "lobby/LobbyUI.h"
#include "lobby/PvpMissionConfigScreenUI.h"
#include "lobby/PvpSearchScreenUI.h"
#include "lobby/RosterSelectMateCell.h"
#include "protocol/messages/responses/AbortMatchMakingResponse.h"
#include "protocol/messages/responses/GetAccountRankDataResponse.h"
#include "protocol/session/ClientServices.h"
#include "protocol/session/ServerRequest.h"
#include "shell/ClientTypes.h"
#include "shell/LobbyControllers.h"
#include "shell/PvpServices.h"
#include "shell/ShellWorld.h"
#include "support/TableFixtures.h"
#include "ui/DialogsTestSupport.h"
#include "ui/GameButtonUI.h"
#include "ui/MessageBox.h"

namespace korvane_pvp_config_test {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::PvpLeaguesData;
using KorvaneServer::GameData::PvpLeaguesDB;
using KorvaneServer::GameData::RewardItemData;
using KorvaneServer::GameData::RewardsDB;
using Armor = AccountData::ArmorType;
using Unit = AccountData::PlayerUnits;

// PvpDeckLimits installs this as maxDeckSize, and the deck test tries one card below it, exactly
// it and one above: 3, 4 and 5.
constexpr int32_t kPvpFullDeck = 4;
constexpr int32_t kPvpFirstLimit = 911, kPvpSecondLimit = 912;

// A null parent leaves the object at the root of the world, as Build() does for the lobby, the
// search screen, the set-up screen and the cell template.
engine::GameObject* PvpChild(engine::World& w, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = w.CreateGameObject(name);
    if (parent) o->transform()->SetParent(parent->transform(), false);
    return o;
}

// The deck rules read from the game parameters, put back afterwards.
struct PvpDeckLimits {
    // These initializers run before the constructor body, so they hold the old values by the time
    // the body overwrites the parameters.
    int32_t maxDeck = GameParameters::maxDeckSize, first = GameParameters::deckLimitRewardFirstChallenge,
            second = GameParameters::deckLimitRewardSecondChallenge;
    PvpDeckLimits() {
        GameParameters::maxDeckSize = kPvpFullDeck;
        GameParameters::deckLimitRewardFirstChallenge = kPvpFirstLimit;
        GameParameters::deckLimitRewardSecondChallenge = kPvpSecondLimit;
    }
    ~PvpDeckLimits() {
        GameParameters::maxDeckSize = maxDeck;
        GameParameters::deckLimitRewardFirstChallenge = first;
        GameParameters::deckLimitRewardSecondChallenge = second;
    }
};

// A short form of one league row, which AddLeagues() expands. winReward is not an amount but a
// reward_id in RewardsDB: 20 finds the two "win2" rows, 10 the single "win0" row.
struct League {
    int32_t league, cost;
    bool onlyReal;
    int32_t winReward;
};

// A complete setting for one case, built anew for each so that tokens, preferences and recorded
// calls don't carry over. The member order is part of the design: each scope or provider comes
// after the object it refers to, and is therefore destroyed before it. The raw pointers at the end
// stay null until Build() and point to objects living in the shell's world.
struct PvpConfigWorld {
    shell_test::ShellWorld shell;
    engine::World& w = shell.world;
    // The flag exists to run the registration as a member initializer, after the shell is built
    // and before the members below and the constructor body.
    bool registered = [] {
        RegisterClientTypes();
        return true;
    }();
    korv::testing::ClearedTables cleared{&PvpLeaguesDB::Instance(), &RewardsDB::Instance()};
    PvpDeckLimits limits;
    AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    RecordingLobbyControllers controllers;
    ScopedLobbyControllers scopedControllers{controllers};
    RecordingPvpServices services;
    ScopedPvpServices scopedServices{services};
    ui_test::RegisteredDialogs dialogs{w};
    korv::client::LobbyUI* lobby = nullptr;
    PvpMissionConfigScreenUI* screen = nullptr;
    PvpSearchScreenUI* search = nullptr;
    engine::GameObject* cellTemplate = nullptr;

    PvpConfigWorld() {
        // Just this one text is defined. Other keys come out as themselves, which is why the tests
        // expect message boxes to read "not_enough_tokens_text" or "popup_not_complete_deck".
        korv::LocalizationStore::SetCurrent("English", {{"button_play", "Play"}});
        account.name = "Neo";
        // Slot 3 holds the tokens. Three of them cover the dearest league used in these tests, so
        // a test that says nothing about tokens isn't refused for want of them.
        account.cash = {0, 0, 0, 3, 0};
        account.matesData.assign(AccountData::MATES_COUNT, AccountData::MateConfig(1, 0));
        // Deck 1 is exactly full, so by default the deck rule lets play through and a test has to
        // replace the deck to see it refuse.
        UnlockArmor(Armor::PowerArmor, 1, kPvpFullDeck);
        // Credits and parts for a win of league 2, credits for league 0.
        korv::testing::FillTable<RewardsDB>(
            {korv::testing::RowOf<RewardItemData>({{"id", 1}, {"reward_name", std::string("win2")}, {"reward_id", 20},
                                                    {"type", 2}, {"value", 50}}),
             korv::testing::RowOf<RewardItemData>({{"id", 2}, {"reward_name", std::string("win2")}, {"reward_id", 20},
                                                    {"type", 3}, {"value", 2}}),
             korv::testing::RowOf<RewardItemData>({{"id", 3}, {"reward_name", std::string("win0")}, {"reward_id", 10},
                                                    {"type", 2}, {"value", 10}})});
    }
    // The store is global, so without this reset the texts set here would reach the next test.
    ~PvpConfigWorld() { korv::LocalizationStore::ResetForTests(); }

    // Ids count up from 1 in list order and are independent of the league number, so leagues may
    // be given unsorted: {3, 1, 9} get the ids 1, 2 and 3.
    void AddLeagues(const std::vector<League>& leagues) {
        std::vector<ValuesMap> rows;
        int32_t id = 1;
        for (const League& l : leagues)
            rows.push_back(korv::testing::RowOf<PvpLeaguesData>({{"id", id++}, {"league", l.league}, {"token_cost", l.cost},
                                                                  {"can_match_only_real_players", l.onlyReal},
                                                                  {"victory_reward", l.winReward}}));
        korv::testing::FillTable<PvpLeaguesDB>(rows);
    }
    // Adds a deck and makes it the armour's current one. The cards go in as a single entry, for
    // example {106, 3} for deck 6 with three cards, so the deck's size comes from the entry's
    // count and not from the number of entries. With 0 cards the deck stays empty.
    void UnlockArmor(Armor armor, int32_t deckId, int32_t cards) {
        AccountData::AccountDeck& deck = account.AddNewDeck(armor, deckId, "deck");
        if (cards > 0) deck.cards.push_back({100 + deckId, cards});
        account.currentDecks[static_cast<size_t>(armor)] = deckId;
    }

    // A lobby controller (not started) holding the search screen, and the set-up screen with its
    // frame, armour buttons, roster, the avatars, the help with three shields and the switch.
    void Build() {
        engine::GameObject* lobbyObject = PvpChild(w, nullptr, "LobbyUI");
        // The object stays inactive while the component is added and disabled, and is switched on
        // last. Activating it earlier would put an enabled LobbyUI into a live object and the
        // lobby could start.
        lobbyObject->SetActive(false);
        lobby = lobbyObject->AddComponent<korv::client::LobbyUI>();
        lobby->SetEnabled(false);
        lobbyObject->SetActive(true);
        engine::GameObject* searchObject = PvpChild(w, nullptr, "PvpSearchScreen");
        searchObject->SetActive(false);
        search = searchObject->AddComponent<PvpSearchScreenUI>();
        // SearchOpened() compares the lobby's screens with this same pointer, so the lobby must
        // hold this very object.
        lobby->screenPvpSearch = search;

        engine::GameObject* root = PvpChild(w, nullptr, "PvpConfigScreen");
        // The root stays inactive until Open(), so the screen's fields are filled before it first
        // becomes active. A field wired after Open() would come too late for the work done on
        // opening.
        root->SetActive(false);
        screen = root->AddComponent<PvpMissionConfigScreenUI>();
        engine::GameObject* frameObject = PvpChild(w, root, "Frame");
        auto* frame = frameObject->AddComponent<Frame>();
        frame->_leftButton = PvpChild(w, frameObject, "Back")->AddComponent<engine::Button>();
        frame->_rightButton = PvpChild(w, frameObject, "Play")->AddComponent<engine::Button>();
        frame->_canvasGroup = frameObject->AddComponent<engine::CanvasGroup>();
        screen->_windowFrame = frame;
        screen->_heroCamera = PvpChild(w, root, "HeroCamera")->AddComponent<engine::Camera>();
        screen->_modelsAnchor = PvpChild(w, root, "Models")->transform();
        // Buttons are appended in index order, so position i belongs to the armour with enum value
        // i, the same index UnlockArmor() uses for currentDecks.
        for (int32_t i = 0; i < AccountData::ARMORS_COUNT; ++i) {
            engine::GameObject* button = PvpChild(w, root, "Armor" + std::to_string(i));
            button->AddComponent<engine::Button>();
            screen->_armorButtons.emplace_back(button->AddComponent<ArmorClassButtonUI>());
        }
        screen->_playLabel = PvpChild(w, root, "PlayLabel")->AddComponent<engine::Text>();
        screen->_playerName = PvpChild(w, root, "PlayerName")->AddComponent<engine::Text>();
        screen->_loadingScreen = PvpChild(w, root, "Loading");
        screen->_armorBlockPanel = PvpChild(w, root, "ArmorBlock");
        screen->_matesBlockPanel = PvpChild(w, root, "MatesBlock");
        screen->_forcedMateHelper = PvpChild(w, root, "ForcedStage")->AddComponent<RosterMateHelperUI>();
        engine::GameObject* rosterObject = PvpChild(w, root, "Roster");
        auto* roster = rosterObject->AddComponent<RosterUI>();
        // The template sits outside the roster and inactive, so it is a source for cells and not
        // itself one of the cells in the container.
        cellTemplate = PvpChild(w, nullptr, "CellTemplate");
        cellTemplate->SetActive(false);
        roster->_cellPrefab = cellTemplate->AddComponent<RosterSelectMateCell>();
        roster->_cellContainer = PvpChild(w, rosterObject, "Cells")->transform();
        screen->_roster = roster;
        screen->_ratingAvatar = PvpChild(w, root, "Avatar");
        screen->_ratingAvatarBigScreen = PvpChild(w, root, "AvatarBig");
        screen->_rewardLabel = PvpChild(w, root, "Reward")->AddComponent<engine::Text>();
        screen->_levelSkull = PvpChild(w, root, "Skull");
        engine::GameObject* help = PvpChild(w, root, "Help");
        screen->_groupsHelp = help;
        // Shield i and reward i belong together. The object names matter too: the recorded service
        // calls contain them, and the help test looks for "Shield0" and "Shield2".
        for (int32_t i = 0; i < 3; ++i) {
            screen->_helpShields.emplace_back(PvpChild(w, help, "Shield" + std::to_string(i)));
            screen->_helpRewards.emplace_back(PvpChild(w, help, "Reward" + std::to_string(i))->AddComponent<engine::Text>());
        }
        engine::GameObject* toggleObject = PvpChild(w, root, "OnlyReal");
        screen->_isOnlyRealPlayersToggle = toggleObject->AddComponent<engine::Toggle>();
        screen->_rulesPanel = PvpChild(w, root, "Rules");
    }
    // Needs Build() first. After Deactivate() it can be called again, which is how the help test
    // makes a second visit.
    void Open() {
        screen->gameObject()->SetActive(true);
    }
    // Hands the reply straight to the screen's handler, with no request sent. The two ranks
    // differ, 7 and 12, so swapping them on the way to the account would show in the cached
    // values.
    void Answer(int32_t league, bool qualified) {
        auto reply = std::make_shared<KorvaneServer::Operations::GetAccountRankDataResponse>();
        reply->league = league;
        reply->rank = 7;
        reply->leagueRank = 12;
        reply->isQualifiedForLeagues = qualified;
        screen->OnRankDataResponse(reply);
    }
    // Gives an empty string when no box is up, so one comparison covers both outcomes. IsShowing()
    // is asked first because the instance is read only then.
    std::string Shown() const {
        return MessageBox::IsShowing() ? MessageBox::Instance()->_textLabel->text() : std::string();
    }
    // Accepts a switch still pending as well as a finished one, as these tests don't run the
    // lobby's frames to complete it.
    bool SearchOpened() const { return lobby->NextScreen() == search || lobby->CurrentScreen() == search; }
};

TEST(PvpMissionConfigScreenUI, TokensEqualToTheLeaguesCostAreEnoughAndACostOfZeroShowsPlayAlone) {
    struct Case {
        int32_t league, tokens;
        const char* label;
        bool opens;
    };
    // League 2 costs 3, so 3 tokens open the search and 2 don't; league 0 costs nothing, so 0
    // tokens are enough. The literals are split before the digit because a hex escape takes in
    // each hex digit that follows: "\xB03" would be one escape.
    for (const Case& c : std::vector<Case>{{2, 3, "Play \xE2\x80\xB0" "3", true},
                                           {2, 2, "Play \xE2\x80\xB0" "3", false},
                                           {0, 0, "Play", true}}) {
        SCOPED_TRACE(c.tokens);
        PvpConfigWorld world;
        // Both leagues are in the table in each case, so the cost has to be picked by the
        // account's own league.
        world.AddLeagues({{0, 0, false, 10}, {2, 3, true, 20}});
        world.account.league = c.league;
        world.account.cash[3] = c.tokens;
        world.Build();
        world.Open();
        EXPECT_EQ(world.screen->_playLabel->text(), c.label);
        world.screen->OnPlayClick();
        EXPECT_EQ(world.SearchOpened(), c.opens);
        EXPECT_EQ(world.Shown(), c.opens ? "" : "not_enough_tokens_text");
        // Checked on success too: play hands over to the search screen and leaves the balance as
        // it was.
        EXPECT_EQ(world.account.cash[3], c.tokens) << "nothing spent here";
        if (c.opens) {
            EXPECT_EQ(world.search->SelectedArmor(), Armor::PowerArmor);
        }
    }
}

TEST(PvpMissionConfigScreenUI, PvpNeedsAFullDeckAlsoBeforeTheDeckLimits) {
    for (const int32_t cards : {kPvpFullDeck - 1, kPvpFullDeck, kPvpFullDeck + 1}) {
        SCOPED_TRACE(cards);
        PvpConfigWorld world;
        // The cost of 1 lies below the account's 3 tokens, so a refusal here can't come from the
        // token check.
        world.AddLeagues({{0, 1, false, 10}});
        // Removes the constructor's full deck, so the deck of 6 added next is the one being
        // judged.
        world.account.currentDecks[0] = 0;
        world.account.customDecks.Clear();
        world.UnlockArmor(Armor::PowerArmor, 6, cards);
        world.Build();
        world.Open();
        ASSERT_TRUE(world.screen->IsDeckPlayable(6)) << "every deck plays against the computer now";
        world.screen->OnPlayClick();
        // The match is exact: with a full size of 4, decks of 3 and of 5 cards are both turned
        // down. IsDeckPlayable() has just accepted the same deck, so the refusal comes from a
        // separate rule of PvP play.
        const bool full = cards == kPvpFullDeck;
        EXPECT_EQ(world.SearchOpened(), full);
        EXPECT_EQ(world.Shown(), full ? "" : "popup_not_complete_deck");
    }
}

TEST(PvpMissionConfigScreenUI, TheLeagueHelpOpensByItselfOnlyOnTheFirstVisit) {
    PvpConfigWorld world;
    // Given out of order, so the lowest league has to be found by value. Taking the first row as
    // the base would put league 3 on shield 0.
    world.AddLeagues({{3, 2, false, 20}, {1, 1, false, 10}, {9, 1, false, 10}});
    world.Build();
    world.Open();
    EXPECT_TRUE(world.screen->_groupsHelp->activeSelf());
    EXPECT_EQ(world.preferences.GetInt("first_pvp_open", 0), 1);
    // Shields by league - lowest (1): league 1 on shield 0, league 3 on shield 2, league 9 on none.
    const std::vector<std::string>& calls = world.services.calls;
    auto has = [&calls](const std::string& line) { return std::find(calls.begin(), calls.end(), line) != calls.end(); };
    // League 1 lands on 1 - 1 = 0 and league 3 on 3 - 1 = 2. No row exists for league 2, so shield
    // 1 loses its gems and name and its reward text is empty.
    EXPECT_TRUE(has("SetupRatingAvatar Shield0 0 1 -1 "));
    EXPECT_TRUE(has("SetupRatingAvatar Shield2 0 3 -1 "));
    EXPECT_TRUE(has("SetRatingAvatarGems Shield1 false"));
    EXPECT_TRUE(has("SetRatingAvatarNameVisible Shield1 false"));
    // Exactly two set-ups show that league 9, at 9 - 1 = 8, was skipped and not pushed onto the
    // last shield.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& l) { return l.starts_with("SetupRatingAvatar Shield"); }), 2);
    // League 1 pays reward 10, one row of 10. League 3 pays reward 20, whose two rows, 50 and 2,
    // are joined into one text.
    EXPECT_EQ(world.screen->_helpRewards[0]->text(), "\xC2\xBE\xC2\xA0" "10");
    EXPECT_EQ(world.screen->_helpRewards[2]->text(), "\xC2\xBE\xC2\xA0" "50 \xC2\xA7\xC2\xA0" "2");
    EXPECT_EQ(world.screen->_helpRewards[1]->text(), "");
    // Closed before leaving, so the help being hidden on the second visit means it was not opened
    // again; left open, it would still be active and the check would fail.
    world.screen->OnCloseGroupsHelp();
    world.screen->Deactivate();
    world.Open();
    EXPECT_FALSE(world.screen->_groupsHelp->activeSelf()) << "not again";
    world.screen->OnOpenGroupsHelp();
    EXPECT_TRUE(world.screen->_groupsHelp->activeSelf());
}

TEST(PvpMissionConfigScreenUI, TheRankDataShowsTheAvatarsAndTheSwitchOnlyWhereTheLeagueAllowsIt) {
    struct Case {
        int32_t league;
        bool qualified;
        int32_t remembered;
        bool shown, on;
    };
    // The switch shows when the league's flag and the qualification are both true, and it is on
    // when it shows and the remembered value is 1. Rows three and four each take away one of the
    // two conditions while 1 is remembered.
    for (const Case& c : std::vector<Case>{{2, true, 1, true, true},
                                           {2, true, 0, true, false},
                                           {2, false, 1, false, false},
                                           {0, true, 1, false, false}}) {
        // Packs the case into one number for the failure message: league 2, qualified, remembered
        // 1 gives 211.
        SCOPED_TRACE(c.league * 100 + c.qualified * 10 + c.remembered);
        PvpConfigWorld world;
        world.AddLeagues({{0, 0, false, 10}, {2, 3, true, 20}});
        world.account.league = c.league;
        world.preferences.SetInt("pvp_only_real_opponents", c.remembered);
        world.Build();
        world.Open();
        EXPECT_FALSE(world.screen->_ratingAvatar->activeSelf()) << "hidden till the rank data";
        EXPECT_FALSE(world.screen->_isOnlyRealPlayersToggle->gameObject()->activeSelf());
        // Drops the calls made while opening, so calls[0] below is the first one caused by the
        // rank data.
        world.services.calls.clear();
        world.Answer(c.league, c.qualified);
        EXPECT_EQ(world.account.cachedRank, 7);
        EXPECT_EQ(world.account.cachedLeagueRank, 12);
        EXPECT_TRUE(world.screen->_ratingAvatar->activeSelf());
        EXPECT_TRUE(world.screen->_ratingAvatarBigScreen->activeSelf());
        EXPECT_EQ(world.services.calls[0], "SetupRatingAvatar Avatar account Neo");
        EXPECT_EQ(world.screen->_isOnlyRealPlayersToggle->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(world.screen->_isOnlyRealPlayersToggle->isOn(), c.on);
        // A hidden switch also writes 0 over a remembered 1. The default of -1 makes a missing
        // entry fail in either case.
        EXPECT_EQ(world.preferences.GetInt("pvp_only_real_opponents", -1), c.on ? 1 : 0);
    }
    // A reply of another type must log an error and leave the avatar hidden. The log sink is set
    // up after Open(), so the message can't stem from the opening.
    PvpConfigWorld world;
    world.Build();
    world.Open();
    CapturingLogSink log;
    world.screen->OnRankDataResponse(std::make_shared<KorvaneServer::Operations::AbortMatchMakingResponse>());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PvpConfigScreen: wrong response recieved"));
    EXPECT_FALSE(world.screen->_ratingAvatar->activeSelf());
}

TEST(PvpMissionConfigScreenUI, TheSwitchWritesItsPreferenceAndTheRankChangeRefreshesTheAvatars) {
    PvpConfigWorld world;
    world.AddLeagues({{0, 0, false, 10}, {2, 3, true, 20}});
    world.Build();
    world.Open();
    // Setting the switch from code must reach the same listener as a tap, as nothing else here
    // writes the preference.
    world.screen->_isOnlyRealPlayersToggle->SetIsOn(true);
    EXPECT_EQ(world.preferences.GetInt("pvp_only_real_opponents", 0), 1);
    world.services.calls.clear();
    world.Answer(2, true);  // a new league raises the account's change event
    EXPECT_EQ(world.screen->_rewardLabel->text(), "\xC2\xBE\xC2\xA0" "50 \xC2\xA7\xC2\xA0" "2");
    world.screen->Deactivate();
    // Cleared again after Deactivate(), which may itself call the services, so a call found below
    // could come only from the account change.
    world.services.calls.clear();
    world.account.UpdatePvpData(0, 9);
    EXPECT_TRUE(world.services.calls.empty()) << "no longer listening";
}

TEST(PvpMissionConfigScreenUI, TheRatingTableRulesAndRatingPageGoThroughTheirServices) {
    // The first text is an address and is used as it stands; the second doesn't start with "http",
    // so the screen's default address is opened instead. The account id 4711 is appended to both.
    for (const char* localized : {"https://rating.example/#/rating/", "rating page"}) {
        SCOPED_TRACE(localized);
        PvpConfigWorld world;
        // Sets the texts again with the rating entry added, before Build() and Open(), and repeats
        // button_play because the play label still needs it.
        korv::LocalizationStore::SetCurrent("English", {{"button_play", "Play"}, {"player_rating_url", localized}});
        KorvaneServer::RecordingTextsAndUrls urls;
        KorvaneServer::ScopedClientService<KorvaneServer::IUrlOpener, &KorvaneServer::ClientServices::SetUrlOpener>
            scopedUrls(urls);
        world.account.id = 4711;
        world.Build();
        // Without a ready rating dialog controller the older table takes the button.
        engine::GameObject* table = PvpChild(world.w, world.screen->gameObject(), "TableButton");
        table->AddComponent<engine::Button>();
        auto* tableButton = table->AddComponent<GameButtonUI>();
        tableButton->_button = table->GetComponent<engine::Button>();
        world.screen->_ratingTableButton = tableButton;
        world.screen->_pvpRatingDialog = PvpChild(world.w, world.screen->gameObject(), "OlderTable");
        engine::GameObject* rules = PvpChild(world.w, world.screen->gameObject(), "RulesButton");
        rules->AddComponent<engine::Button>();
        auto* rulesButton = rules->AddComponent<GameButtonUI>();
        rulesButton->_button = rules->GetComponent<engine::Button>();
        world.screen->_showPvpRulesButton = rulesButton;
        // The buttons are wired by now, so opening can attach the screen's handlers to them; the
        // Invoke() calls below depend on that.
        world.Open();
        tableButton->Button()->onClick.Invoke();
        rulesButton->Button()->onClick.Invoke();
        world.screen->OnRatingClick();
        // A reference to the live list, so the later calls.back() checks see what Deactivate() and
        // the destruction add.
        const std::vector<std::string>& calls = world.services.calls;
        auto has = [&calls](const std::string& line) { return std::find(calls.begin(), calls.end(), line) != calls.end(); };
        EXPECT_TRUE(has("InitRulesPanel Rules none account"));
        EXPECT_TRUE(has("ShowOlderRatingTable OlderTable 0"));
        EXPECT_TRUE(has("ShowRules Rules"));
        ASSERT_EQ(urls.openedUrls.size(), 1u);
        EXPECT_EQ(urls.openedUrls[0], std::string(localized).starts_with("http")
                                          ? std::string(localized) + "4711"
                                          : world.screen->_defaultRatingURL + "4711");
        // Leaving and destroying are two steps: the first hides the rules panel, the second
        // disposes of it. After DestroyImmediate() world.screen points to a destroyed object and
        // must not be used.
        world.screen->Deactivate();
        EXPECT_EQ(calls.back(), "HideRules Rules false");
        world.w.DestroyImmediate(world.screen->gameObject());
        EXPECT_EQ(calls.back(), "DisposeRulesPanel Rules");
    }
}

}  // namespace korvane_pvp_config_test
