// The lobby's PvP rating window and its controller: tables that grow and
// reuse their rows, the player's row, rank pictures, the summary, season
// reward lines, the countdown and its repeated asking, the claim, and the
// answers delivered through the session's scripted peer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Clock.h"
#include "core/LocalizationStore.h"
#include "core/Preferences.h"
#include "data/economy/EconomyTableFixture.h"
#include "data/economy/PvpLeaguesDB.h"
#include "data/serialization/Serializer.h"
#include "data/tables/RewardsDB.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "progression/PvpRatingConfig.h"
#include "progression/PvpRatingDialogController.h"
#include "progression/PvpRatingDialogView.h"
#include "progression/PvpRatingViews.h"
#include "progression/RewardContainerUI.h"
#include "progression/RulesPanelView.h"
#include "progression/PvpRatingAvatar.h"
#include "progression/PvpRatingDialogUI.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/settings/SettingsDialogController.h"
#include "protocol/messages/AbstractOperation.h"
#include "protocol/messages/responses/AccountPvpData.h"
#include "protocol/messages/responses/ClaimPvpSeasonRewardsResponse.h"
#include "protocol/messages/responses/GetLeaguesSeasonDataResponse.h"
#include "protocol/messages/responses/GetNewAccountsRatingTableResponse.h"
#include "shell/ClientTypes.h"
#include "shell/SignedInShellWorld.h"
#include "support/TableFiles.h"
#include "ui/GameButtonUI.h"
#include "ui/UITimer.h"

namespace {

namespace engine = korv::engine;
namespace t = korv::testing;
using KorvaneCommon::AccountPvpData;
using KorvaneCommon::LeagueType;
using KorvaneCommon::PvpRatingConfig;
using KorvaneCommon::PvpRatingSectionType;
using KorvaneCommon::UI::GameButtonUI;
using KorvaneCommon::UI::LeagueSeasonRewardItemView;
using KorvaneCommon::UI::PvpRatingDialogController;
using KorvaneCommon::UI::PvpRatingDialogView;
using KorvaneCommon::UI::RatingTableItemView;
using KorvaneServer::Operations::OperationCodes;

// 2026-01-02 00:00 UTC in milliseconds since 0001-01-01.
constexpr int64_t kPvpNowMillis = 63902908800000;
// Season end times are sent in seconds, so the fixed moment is needed in that unit as well; the
// division leaves no remainder.
constexpr int64_t kPvpNowSeconds = kPvpNowMillis / 1000;
// The signed-in player's account. The made-up rows use ids from 100 upwards, so a row belongs to
// the player only where a test gives it this id.
constexpr int32_t kPvpAccountId = 42;

// Builds a table row whose rating follows from its rank, so that texts can be predicted: rank 7
// gives 1007, shown as "1007 (10/2)" with the fixed wins and losses.
AccountPvpData PvpRow(int32_t accountId, int32_t league, int32_t rank, int32_t leagueRank, const std::string& name) {
    AccountPvpData row;
    row.accountId = accountId;
    row.league = league;
    row.rank = rank;
    row.leagueRank = leagueRank;
    row.name = name;
    row.rating = 1000 + rank;
    row.wins = 10;
    row.loses = 2;
    return row;
}

// A signed-in shell with a rating window built by hand. The constructor fills the texts, the
// tables, the configuration and the view, but leaves the controller uninitialised, so a test can
// change the configuration or try a failing Init first. Requests go to a scripted peer, and a test
// answers them itself with the Answer helpers.
struct PvpDialogWorld {
    // The clock counts ticks of 100 nanoseconds, 10000 to the millisecond. It stands still until a
    // test advances it.
    korv::ManualClock clock{kPvpNowMillis * 10000};
    korv::ScopedClock scopedClock{clock};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    shell_test::SignedInShellWorld signedIn;
    // A reference into the signed-in shell, so it has to be declared after it.
    engine::World& w = signedIn.w;
    PvpRatingConfig config;
    PvpRatingDialogView* view = nullptr;
    GameButtonUI* tiersButton = nullptr;
    GameButtonUI* topButton = nullptr;
    GameButtonUI* closeButton = nullptr;
    engine::GameObject* tiersPanel = nullptr;
    engine::GameObject* topPanel = nullptr;
    engine::GameObject* goldContent = nullptr;
    std::shared_ptr<PvpRatingDialogController> controller = std::make_shared<PvpRatingDialogController>();

    PvpDialogWorld() {
        RegisterClientTypes();
        // The account gets its id and name before Init, which puts the name into the window and by
        // which the player's row is later recognised.
        signedIn.account.id = kPvpAccountId;
        signedIn.account.name = "Me";
        korv::LocalizationStore::SetCurrent("English", {{"league_gold", "Gold"},
                                                        {"league_platinum", "Platinum"},
                                                        {"pvp_place", "Place {0}"},
                                                        {"pvp_rating", "Rating {0}"},
                                                        {"pvp_wins", "Wins {0}"},
                                                        {"pvp_loses", "Losses {0}"},
                                                        {"pvp_row", "{0} ({1}/{2})"},
                                                        {"pvp_hint", "Season ends in"},
                                                        {"pvp_ending", "Season is ending"},
                                                        {"pvp_empty", "Nobody yet"},
                                                        {"pvp_tiers", "Tiers"}});
        // Season rewards: league 4 pays 3 entries (group 7851), league 5 one (group 7852).
        std::vector<ValuesMap> rewards = {
            t::RowOf<KorvaneServer::GameData::RewardItemData>(
                {{"id", 7850}, {"reward_id", 7851}, {"type", 2}, {"value", 100}, {"probability", -1}}),
            t::RowOf<KorvaneServer::GameData::RewardItemData>(
                {{"id", 7851}, {"reward_id", 7851}, {"type", 3}, {"value", 5}, {"probability", -1}}),
            t::RowOf<KorvaneServer::GameData::RewardItemData>(
                {{"id", 7852}, {"reward_id", 7851}, {"type", 4}, {"value", 7}, {"probability", -1}}),
            t::RowOf<KorvaneServer::GameData::RewardItemData>(
                {{"id", 7853}, {"reward_id", 7852}, {"type", 2}, {"value", 300}, {"probability", -1}}),
            // An ordinary win in league 4: 150 credits and 3 parts.
            t::RowOf<KorvaneServer::GameData::RewardItemData>(
                {{"id", 7854}, {"reward_id", 7853}, {"type", 2}, {"value", 150}, {"probability", -1}}),
            t::RowOf<KorvaneServer::GameData::RewardItemData>(
                {{"id", 7855}, {"reward_id", 7853}, {"type", 3}, {"value", 3}, {"probability", -1}})};
        // Rewards are grouped by reward_id, which the league rows below refer to. Group 7851 has
        // three entries and 7852 one, which decides how many cells a season reward line shows.
        t::FillTable<KorvaneServer::GameData::RewardsDB>(rewards);
        // Only leagues 4 and 5 have rows, and league 5 names no victory reward. Other leagues
        // therefore have neither a name nor a season reward, which the tests use as the missing
        // case.
        t::FillTable<KorvaneServer::GameData::PvpLeaguesDB>(
            {t::RowOf<KorvaneServer::GameData::PvpLeaguesData>(
                 {{"id", 1}, {"league", 4}, {"league_name", "league_gold"}, {"season_reward", 7851}, {"victory_reward", 7853}}),
             t::RowOf<KorvaneServer::GameData::PvpLeaguesData>(
                 {{"id", 2}, {"league", 5}, {"league_name", "league_platinum"}, {"season_reward", 7852}})});
        BuildConfig();
        BuildView();
    }
    // The tables and the texts belong to the whole process, so they are emptied here or the next
    // test would see them. The controller is released first, while the view, the tables and the
    // world are still there; members are destroyed only after this body has run. A test may
    // already have released it, as OnDispose can be called twice.
    ~PvpDialogWorld() {
        controller->OnDispose();
        KorvaneServer::GameData::PvpLeaguesDB::Instance().Clear();
        KorvaneServer::GameData::RewardsDB::Instance().Clear();
        korv::LocalizationStore::ResetForTests();
    }

    // The base of every object built here, either live or as a template to be cloned. Children of
    // a template are made with the same flag as their parent. Without a parent the object stays at
    // the root.
    engine::GameObject* Ui(const std::string& name, engine::GameObject* parent, bool asTemplate = false) {
        engine::GameObject* o = asTemplate ? w.CreateTemplate(name) : w.CreateGameObject(name);
        o->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 40});
        if (parent) o->transform()->SetParent(parent->transform(), false);
        return o;
    }
    engine::Text* Label(const std::string& name, engine::GameObject* parent, bool asTemplate = false) {
        return Ui(name, parent, asTemplate)->AddComponent<engine::Text>();
    }
    // The engine's button and the game's button sit on the same object, with the text and the
    // marker as children. The marker starts hidden, so a test that finds it shown knows that the
    // code under test switched it on.
    GameButtonUI* Button(const std::string& name, engine::GameObject* parent, bool asTemplate = false) {
        engine::GameObject* o = Ui(name, parent, asTemplate);
        auto* button = o->AddComponent<GameButtonUI>();
        button->_button = o->AddComponent<engine::Button>();
        button->_buttonText = Label(name + "Text", o, asTemplate);
        button->_marker = Ui(name + "Marker", o, asTemplate);
        button->_marker->SetActive(false);
        return button;
    }

    void BuildConfig() {
        // Only ranks 1 and 2 have pictures, and they are listed out of order, so a look-up by
        // position instead of by rank would pick the wrong one.
        config._rankIcons = {{2, "Ranks/2"}, {1, "Ranks/1"}};
        KorvaneCommon::RankGradientData second;
        second._rank = 2;
        second._gradientType = KorvaneCommon::PvpGradientSettings::Type::Vertical;
        // Rank 2 alone has a gradient, which makes it the one rank with both a picture and a
        // coloured name.
        config._rankGradients = {second};
        // Gold is the only league with a picture; others have to hide theirs.
        config._leagueIcons = {{LeagueType::Gold, "Leagues/Gold"}};
        config._playerNameColor = engine::Color(1, 0.8f, 0, 1);
        config._standardNameColor = engine::Color(1, 1, 1, 1);
        auto& k = config._textKeys;
        k._sectionButtonKeys = {{{PvpRatingSectionType::Tiers, "pvp_tiers"}}};
        k._estimatedSeasonPeriodHintKey = "pvp_hint";
        k._seasonIsEndingText = "pvp_ending";
        k._playerRankLableTextKey = "pvp_place";
        k._ratingLableTextKey = "pvp_rating";
        k._seasonWinsLableTextKey = "pvp_wins";
        k._seasonLosesLableTextKey = "pvp_loses";
        // The row text takes the rating, the wins and the losses in this order.
        k._ratingWinsLosesLableTextKey = "pvp_row";
        k._leagueIsEmptyText = "pvp_empty";
        // A row template.
        engine::GameObject* row = Ui("Row", nullptr, true);
        auto* item = row->AddComponent<RatingTableItemView>();
        item->_rankIcon = Ui("RankIcon", row, true)->AddComponent<engine::Image>();
        // The gradient shares the icon's object, so hiding the icon takes the gradient with it.
        // The name's gradient, in contrast, is switched by its own enabled flag, because the name
        // stays visible.
        item->_rankGradient = item->_rankIcon->gameObject()->AddComponent<engine::UIGradient>();
        item->_rankText = Label("RankText", row, true);
        item->_accountName = Label("Name", row, true);
        item->_nameGradient = item->_accountName->gameObject()->AddComponent<engine::UIGradient>();
        item->_ratingLable = Label("Rating", row, true);
        item->_highlight = Ui("Highlight", row, true);
        item->_separator = Ui("Separator", row, true);
        // The configuration points at the component of the template, not at its object; the view
        // makes its table rows from it.
        config._ratingTableItemPrefab = item;
        // A season reward line, a reward cell and a separator.
        engine::GameObject* line = Ui("Line", nullptr, true);
        auto* lineView = line->AddComponent<LeagueSeasonRewardItemView>();
        lineView->_leagueIcon = Ui("LeagueIcon", line, true)->AddComponent<engine::Image>();
        lineView->_leagueLable = Label("LeagueLabel", line, true);
        lineView->_rankingRewardText = Label("RankingReward", line, true);
        // The collect button and the highlight are part of the line's template, so each league's
        // line has its own pair, and a claim has to hide those of the right league.
        lineView->_collectButton = Button("Collect", line, true);
        lineView->_highlight = Ui("LineHighlight", line, true);
        lineView->_rewardsContent = Ui("Rewards", line, true)->transform();
        config._leagueSeasonRewardItemPrefab = lineView;
        engine::GameObject* cell = Ui("Cell", nullptr, true);
        auto* container = cell->AddComponent<KorvaneCommon::UI::RewardContainerUI>();
        container->_button = cell->AddComponent<engine::Button>();
        container->_rewardText = Label("CellText", cell, true);
        // Cell and separator are told apart by name in the reward test, where clones carry the
        // template's name with "(Clone)" added.
        config._rewardContainerPrefab = cell;
        config._rewardsSeparatorPrefab = Ui("RewardSeparator", nullptr, true);
    }

    // Builds the window out of live objects and connects the fields that a scene would normally
    // fill. Everything must be in place before Init, which works on these fields.
    void BuildView() {
        engine::GameObject* canvas = Ui("Canvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* root = Ui("PvpRating", canvas);
        // The window starts hidden, so finding it active later shows that an answer from the
        // server opened it.
        root->SetActive(false);
        view = root->AddComponent<PvpRatingDialogView>();
        view->_canvasGroup = root->AddComponent<engine::CanvasGroup>();
        tiersButton = Button("TiersButton", root);
        topButton = Button("TopButton", root);
        // A section button and its panel are matched through the section type, not through their
        // position, so both loops have to use the same pairs.
        for (auto [button, section] : {std::pair{tiersButton, PvpRatingSectionType::Tiers},
                                       std::pair{topButton, PvpRatingSectionType::TopPlayers}}) {
            auto* sectionButton = button->gameObject()->AddComponent<KorvaneCommon::UI::PvpRatingSectionButtonView>();
            sectionButton->_sectionType = section;
            sectionButton->_gameButton = button;
            // The section's label is the game button's own text, which is why a test can read
            // "Tiers" from the button.
            sectionButton->_labelText = button->_buttonText;
            view->_sectionButtons.emplace_back(sectionButton);
        }
        tiersPanel = Ui("TiersPanel", root);
        topPanel = Ui("TopPanel", root);
        for (auto [panel, section] : {std::pair{tiersPanel, PvpRatingSectionType::Tiers},
                                      std::pair{topPanel, PvpRatingSectionType::TopPlayers}}) {
            auto* panelView = panel->AddComponent<KorvaneCommon::UI::PvpRatingSectionPanelView>();
            panelView->_sectionType = section;
            view->_sectionPanels.emplace_back(panelView);
        }
        closeButton = Button("Close", root);
        view->_closeButtons.emplace_back(closeButton);
        view->_estimatedSeasonPeriodHint = Label("Hint", root);
        engine::GameObject* timer = Ui("Timer", root);
        view->_estimatedSeasonPeriodTimer = timer->AddComponent<KorvaneCommon::UI::UITimer>();
        view->_estimatedSeasonPeriodTimer->_label = timer->AddComponent<engine::Text>();
        view->_playerNameLable = Label("PlayerName", root);
        view->_playerLeagueIcon = Ui("PlayerLeagueIcon", root)->AddComponent<engine::Image>();
        view->_playerLeagueLable = Label("PlayerLeague", root);
        // The gradient lives on the league label's object, so the two are hidden together.
        view->_playerLeagueGradient = view->_playerLeagueLable->gameObject()->AddComponent<engine::UIGradient>();
        view->_playerRankLable = Label("PlayerRank", root);
        view->_playerRatingLable = Label("PlayerRating", root);
        view->_playerWinsLable = Label("PlayerWins", root);
        view->_playerLosesLable = Label("PlayerLoses", root);
        // Gold and Platinum need the same parts, so the loop holds the addresses of the view's
        // fields and one body fills both sets. The tables sit in the Top Players panel.
        for (auto [scroll, top, bottom, name] :
             {std::tuple{&view->_goldRatingTableScroll, &view->_goldScrollTopFader, &view->_goldScrollBottomFader, "Gold"},
              std::tuple{&view->_platinumRatingTableScroll, &view->_platinumScrollTopFader,
                         &view->_platinumScrollBottomFader, "Platinum"}}) {
            engine::GameObject* area = Ui(std::string(name) + "Scroll", topPanel);
            *scroll = area->AddComponent<engine::ScrollRect>();
            engine::GameObject* content = Ui(std::string(name) + "Content", area);
            (*scroll)->content = engine::AsRect(content->transform());
            // The Gold content is kept so that a test can count its children and notice rows that
            // were created but not listed.
            if (std::string(name) == "Gold") goldContent = content;
            *top = Ui(std::string(name) + "TopFader", area);
            *bottom = Ui(std::string(name) + "BottomFader", area);
        }
        view->_noGoldPlayersLable = Label("NoGold", topPanel);
        view->_noPlatinumPlayersLable = Label("NoPlatinum", topPanel);
        // The season reward lines belong to the Tiers panel, which is hidden after Init.
        view->_leagueSeasonRewardItemsContent = Ui("SeasonRewards", tiersPanel)->transform();
    }

    // Kept apart from the constructor so that a test can call the controller's Init with a missing
    // part before the real one.
    void Init() { controller->Init(view, &config); }
    RatingTableItemView* GoldRow(size_t i) { return view->GoldRatingTableItems().at(i).get(); }
    // Looks at the object's own flag and not at its parents. A collect button in the closed Tiers
    // panel therefore still counts as shown, and so does a label in a window that is not open yet.
    // Null counts as not shown.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }

    // The number is a total since the start of the session, so a test that has already asked
    // compares it with an earlier count.
    size_t Sent(OperationCodes code) { return signedIn.Sent(code); }
    // Answers the last request of the code with the response and lets the session deliver it.
    void Answer(OperationCodes code, KorvaneServer::Operations::AbstractResponse& response) {
        // Searched from the newest request backwards, because the same code may have been sent
        // several times and the latest one is still waiting.
        const auto sends = signedIn.peers.Current()->Sends();
        for (auto it = sends.rbegin(); it != sends.rend(); ++it) {
            if (it->code != static_cast<uint8_t>(code)) continue;
            // The answer must carry the id of the request it belongs to, so the id is taken out of
            // the recorded request before the answer is serialised.
            response.requestUID =
                *it->table.Find(KorvaneServer::Operations::AbstractOperation::KEY_REQUEST_UID)->As<int64_t>();
            std::optional<korv::DataTable> table = KorvaneServer::Utils::Serializer::ToData(response);
            // A failed assertion leaves this helper only; the calling test carries on and may
            // report further failures that follow from the first.
            ASSERT_TRUE(table);
            signedIn.peers.Current()->Respond(static_cast<uint8_t>(code), 0, *table);
            // Two frames let the session pick up the answer and pass it on, so a caller can check
            // the result right after this returns.
            signedIn.host.Frames(2);
            return;
        }
        FAIL() << "no request " << static_cast<int>(code) << " was sent";
    }
    void AnswerTable(std::vector<AccountPvpData> rows) {
        KorvaneServer::Operations::GetNewAccountsRatingTableResponse answer;
        for (AccountPvpData& row : rows) answer.ratingsData.push_back(row);
        Answer(OperationCodes::GetNewRatingTable, answer);
    }
    // The end is sent as an absolute time counted from the fixed start moment, not from the
    // clock's current reading. A test should therefore answer before it advances the clock. A
    // negative number gives a season that is already over.
    void AnswerSeason(int64_t secondsLeft, int32_t prevLeague) {
        KorvaneServer::Operations::GetLeaguesSeasonDataResponse answer;
        answer.seasonEndTime = kPvpNowSeconds + secondsLeft;
        answer.prevLeague = prevLeague;
        Answer(OperationCodes::GetLeaguesSeasonData, answer);
    }
};

// Rows of league 4 with ids from 100, names from "P0" and places from 1. Rank and league place are
// equal, so the first two rows qualify for a rank picture.
std::vector<AccountPvpData> PvpGoldRows(size_t count) {
    std::vector<AccountPvpData> rows;
    for (size_t i = 0; i < count; ++i)
        rows.push_back(PvpRow(100 + static_cast<int32_t>(i), 4, static_cast<int32_t>(i) + 1,
                              static_cast<int32_t>(i) + 1, "P" + std::to_string(i)));
    return rows;
}

TEST(PvpRatingDialogView, ATableGrowsOnlyWhenAFillNeedsMoreRowsAndHidesTheRest) {
    PvpDialogWorld world;
    world.Init();
    world.view->SetupGoldRatingsTable(PvpGoldRows(5));
    ASSERT_EQ(world.view->GoldRatingTableItems().size(), 5u);
    // The address is remembered to prove that the second, shorter fill uses the same row objects
    // again instead of making new ones.
    RatingTableItemView* first = world.GoldRow(0);
    world.view->SetupGoldRatingsTable(PvpGoldRows(3));
    ASSERT_EQ(world.view->GoldRatingTableItems().size(), 5u);
    EXPECT_EQ(world.GoldRow(0), first);
    // Three rows are filled after five were made: the last two stay in the list, hidden, ready for
    // a longer fill.
    const bool shown[] = {true, true, true, false, false};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(PvpDialogWorld::Shown(world.GoldRow(i)), shown[i]) << i;
    world.view->SetupGoldRatingsTable(PvpGoldRows(7));
    EXPECT_EQ(world.view->GoldRatingTableItems().size(), 7u);
    // Going from five rows to seven adds two. A table that built all seven anew would leave twelve
    // children here.
    EXPECT_EQ(world.goldContent->transform()->childCount(), 7);
    // The seventh row has rank 7, hence the rating 1000 + 7. It comes after the five old rows, so
    // this also checks that a newly made row is filled.
    EXPECT_EQ(world.GoldRow(6)->_ratingLable->text(), "1007 (10/2)");
}

TEST(PvpRatingDialogView, ThePlayersRowIsHighlightedAndItAndTheNextHaveNoSeparator) {
    PvpDialogWorld world;
    world.Init();
    std::vector<AccountPvpData> rows = PvpGoldRows(5);
    rows[2].accountId = kPvpAccountId;
    world.view->SetupGoldRatingsTable(rows);
    // The player is at index 2, so rows 2 and 3 lose their separators and no line touches the
    // highlight. Row 0 has none either, being the first of the table. That leaves rows 1 and 4.
    const bool separated[] = {false, true, false, false, true};
    for (size_t i = 0; i < 5; ++i) {
        RatingTableItemView* row = world.GoldRow(i);
        EXPECT_EQ(PvpDialogWorld::Shown(row->_separator.get()), separated[i]) << i;
        EXPECT_EQ(PvpDialogWorld::Shown(row->_highlight.get()), i == 2) << i;
        EXPECT_EQ(row->_accountName->color, i == 2 ? world.config._playerNameColor : world.config._standardNameColor) << i;
    }
    // The faders stay hidden at every scroll position.
    for (float y : {0.0f, 0.5f, 1.0f}) {
        // The scroll event is raised directly, at the bottom, the middle and the top, without
        // moving the content.
        world.view->_goldRatingTableScroll->onValueChanged.Invoke({0, y});
        EXPECT_FALSE(PvpDialogWorld::Shown(world.view->_goldScrollTopFader.get())) << y;
        EXPECT_FALSE(PvpDialogWorld::Shown(world.view->_goldScrollBottomFader.get())) << y;
    }
}

TEST(PvpRatingDialogView, RankPicturesShowOnlyWhereTheLeaguePlaceIsTheRank) {
    struct PvpCase {
        int32_t leagueRank, rank;
        bool picture, gradient;
        std::string text;
    };
    // League place 2 with rank 7 shows a number although a picture for 2 exists, because the two
    // differ. Place 2 with rank 2 gets the picture. Place 3 with rank 3 agrees but has no picture
    // configured, so it falls back to the number.
    const PvpCase cases[] = {{2, 7, false, false, "2"}, {2, 2, true, true, ""}, {3, 3, false, false, "3"}};
    for (const PvpCase& c : cases) {
        PvpDialogWorld world;
        world.Init();
        // The row helper takes the rank before the league place, the reverse of the order in the
        // cases above.
        world.view->SetupGoldRatingsTable({PvpRow(100, 4, c.rank, c.leagueRank, "X")});
        RatingTableItemView* row = world.GoldRow(0);
        EXPECT_EQ(PvpDialogWorld::Shown(row->_rankIcon.get()), c.picture) << c.rank;
        EXPECT_EQ(PvpDialogWorld::Shown(row->_rankText.get()), !c.picture) << c.rank;
        if (c.picture) EXPECT_EQ(row->_rankIcon->sprite, "Ranks/2");
        else EXPECT_EQ(row->_rankText->text(), c.text);
        // The name's gradient follows the same condition as the picture: a rank 2 gradient is
        // configured, yet it stays off for league place 2 with rank 7.
        EXPECT_EQ(row->_nameGradient->enabled(), c.gradient) << c.rank;
    }
}

TEST(PvpRatingDialogView, TheSummaryHidesAPlaceBelowOneAndANegativeRatingButShowsZeroWins) {
    PvpDialogWorld world;
    world.Init();
    // The arguments are the league, the place, the rating, the wins and the losses. Place 0 and
    // rating -1 stand for "none" and hide their labels, while zero wins is a real result and is
    // shown.
    world.view->UpdatePlayerPvpData(4, 0, -1, 0, 3);
    EXPECT_FALSE(PvpDialogWorld::Shown(world.view->_playerRankLable.get()));
    EXPECT_FALSE(PvpDialogWorld::Shown(world.view->_playerRatingLable.get()));
    EXPECT_TRUE(PvpDialogWorld::Shown(world.view->_playerWinsLable.get()));
    EXPECT_EQ(world.view->_playerWinsLable->text(), "Wins 0");
    EXPECT_EQ(world.view->_playerLosesLable->text(), "Losses 3");
    EXPECT_EQ(world.view->_playerLeagueLable->text(), "Gold");
    EXPECT_EQ(world.view->_playerLeagueIcon->sprite, "Leagues/Gold");
    // A league without a name key or a picture hides both.
    world.view->UpdatePlayerPvpData(2, 5, 900, 1, 1);
    EXPECT_FALSE(PvpDialogWorld::Shown(world.view->_playerLeagueLable.get()));
    EXPECT_FALSE(PvpDialogWorld::Shown(world.view->_playerLeagueIcon.get()));
    EXPECT_EQ(world.view->_playerRankLable->text(), "Place 5");
}

TEST(PvpRatingDialogView, ASeasonRewardOfThreeEntriesShowsCellsBetweenSeparators) {
    PvpDialogWorld world;
    world.Init();
    LeagueSeasonRewardItemView* gold = world.view->SeasonRewardItem(4);
    ASSERT_NE(gold, nullptr);
    std::vector<std::string> names;
    for (const auto& object : gold->RewardObjects()) names.push_back(object->name());
    // Separators stand between cells and not after the last one: three entries give 3 + 2 = 5
    // objects, and the single entry of league 5 gives one.
    EXPECT_EQ(names, (std::vector<std::string>{"Cell(Clone)", "RewardSeparator(Clone)", "Cell(Clone)", "RewardSeparator(Clone)",
                                        "Cell(Clone)"}));
    EXPECT_EQ(world.view->SeasonRewardItem(5)->RewardObjects().size(), 1u);
    EXPECT_EQ(gold->_leagueLable->text(), "Gold");
    // No season answer has arrived yet, so there is nothing to collect.
    EXPECT_FALSE(PvpDialogWorld::Shown(gold->_collectButton.get()));
}

TEST(PvpRatingDialogController, InitOpensTopPlayersAndAMissingPartLeavesItUninitialised) {
    PvpDialogWorld world;
    // Init without a configuration, and then without a view, must leave nothing half done, since
    // the complete Init that follows has to work on the same controller.
    world.controller->Init(world.view, nullptr);
    EXPECT_FALSE(world.controller->IsInited());
    world.controller->Init(nullptr, &world.config);
    EXPECT_FALSE(world.controller->IsInited());
    world.Init();
    EXPECT_TRUE(world.controller->IsInited());
    EXPECT_TRUE(world.topButton->IsHighlight());
    EXPECT_FALSE(world.tiersButton->IsHighlight());
    EXPECT_TRUE(PvpDialogWorld::Shown(world.topPanel));
    EXPECT_FALSE(PvpDialogWorld::Shown(world.tiersPanel));
    EXPECT_EQ(world.view->_playerNameLable->text(), "Me");
    EXPECT_EQ(world.tiersButton->_buttonText->text(), "Tiers");
    world.tiersButton->ClickButton();
    EXPECT_TRUE(PvpDialogWorld::Shown(world.tiersPanel));
    // After the release the section buttons must no longer reach the controller. A second release
    // is harmless, and the click on Top Players below leaves the Tiers panel open.
    world.controller->OnDispose();
    EXPECT_FALSE(world.controller->IsInited());
    world.controller->OnDispose();
    world.topButton->ClickButton();
    EXPECT_TRUE(PvpDialogWorld::Shown(world.tiersPanel));
}

TEST(PvpRatingDialogController, TheTableAnswerCopiesThePlayersRowAndFillsOnlyTheGoldTable) {
    PvpDialogWorld world;
    world.Init();
    int changes = 0;
    // Counts the account's change event, to show that one answer raises it once even though it
    // sets many fields.
    world.signedIn.account.OnPvpDataChanged.Add([&] { ++changes; });
    world.controller->Show();
    EXPECT_EQ(world.Sent(OperationCodes::GetNewRatingTable), 1u);
    EXPECT_EQ(world.Sent(OperationCodes::GetLeaguesSeasonData), 1u);
    // Showing only sends the two requests. The window opens when the table's answer is in, and it
    // does not wait for the season's answer, which is never given here.
    EXPECT_FALSE(world.view->gameObject()->activeSelf());
    std::vector<AccountPvpData> rows = PvpGoldRows(3);
    // The player's own row, in league 4 with rank 3. It is both copied to the account and listed
    // in the Gold table.
    rows.push_back(PvpRow(kPvpAccountId, 4, 3, 3, "Me"));
    // A row of league 2 belongs to neither table. Gold therefore gets 3 + 1 = 4 rows, and Platinum
    // stays empty and shows its label.
    rows.push_back(PvpRow(300, 2, 9, 1, "Lower"));
    world.AnswerTable(rows);
    const auto& a = world.signedIn.account;
    EXPECT_EQ(a.cachedLeague, 4);
    EXPECT_EQ(a.cachedRank, 3);
    // The league place exists twice on the account, as the current value and as the cached one,
    // and the answer has to set both.
    EXPECT_EQ(a.leagueRank, 3);
    EXPECT_EQ(a.cachedLeagueRank, 3);
    EXPECT_EQ(a.pvpSeasonWins, 10);
    EXPECT_EQ(a.pvpSeasonLoses, 2);
    EXPECT_EQ(a.league, 4);
    EXPECT_EQ(a.rank, 3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(world.view->_playerRankLable->text(), "Place 3");
    EXPECT_EQ(world.view->GoldRatingTableItems().size(), 4u);
    EXPECT_TRUE(world.view->PlatinumRatingTableItems().empty());
    EXPECT_FALSE(PvpDialogWorld::Shown(world.view->_noGoldPlayersLable.get()));
    EXPECT_TRUE(PvpDialogWorld::Shown(world.view->_noPlatinumPlayersLable.get()));
    EXPECT_EQ(world.view->_noPlatinumPlayersLable->text(), "Nobody yet");
    EXPECT_TRUE(world.view->gameObject()->activeSelf());
    // Nothing is cached: the next showing asks again.
    world.controller->Show();
    EXPECT_EQ(world.Sent(OperationCodes::GetNewRatingTable), 2u);
}

TEST(PvpRatingDialogController, TheSeasonStateStartsTheCountdownOrAsksAgainWhileTheSeasonEnds) {
    struct PvpCase {
        int64_t secondsLeft;
        int32_t prevLeague;
        bool countdown;
        float askAgainAfter;  // 0: no repetition
        bool marker;
    };
    // The border lies between 4 and 5 seconds: 5 still counts down, 4 is already "ending". The
    // question is then repeated after the seconds left, but after no less than one, so -100 waits
    // 1 second. The marker needs a running countdown and a previous league with a season reward,
    // which league 3 lacks; with 4 seconds left even league 4 gets none.
    const PvpCase cases[] = {{5, 0, true, 0, false},    {10, 3, true, 0, false}, {10, 4, true, 0, true},
                          {4, 4, false, 4, false},  {3, 4, false, 3, false}, {-100, 0, false, 1, false}};
    for (const PvpCase& c : cases) {
        PvpDialogWorld world;
        world.Init();
        // Without a lobby scene controller the repetition runs on the shown window.
        world.view->gameObject()->SetActive(true);
        world.controller->UpdateLeaguesSeasonReadiness();
        world.AnswerSeason(c.secondsLeft, c.prevLeague);
        const std::string at = std::to_string(c.secondsLeft) + " s, league " + std::to_string(c.prevLeague);
        EXPECT_EQ(PvpDialogWorld::Shown(world.view->_estimatedSeasonPeriodTimer.get()), c.countdown) << at;
        EXPECT_TRUE(PvpDialogWorld::Shown(world.view->_estimatedSeasonPeriodHint.get())) << at;
        EXPECT_EQ(world.view->_estimatedSeasonPeriodHint->text(), c.countdown ? "Season ends in" : "Season is ending")
            << at;
        EXPECT_EQ(PvpDialogWorld::Shown(world.tiersButton->_marker.get()), c.marker) << at;
        EXPECT_EQ(PvpDialogWorld::Shown(world.view->SeasonRewardItem(4)->_collectButton.get()), c.marker) << at;
        // Taken after the answer, so that only repeated questions are counted from here on.
        const size_t asked = world.Sent(OperationCodes::GetLeaguesSeasonData);
        if (c.askAgainAfter == 0) continue;
        // Stops a quarter of a second before the repetition is due and then goes a quarter past
        // it. For 4 seconds this means 3.75 without a question and 4.25 with one.
        world.w.Step(c.askAgainAfter - 0.25f);
        EXPECT_EQ(world.Sent(OperationCodes::GetLeaguesSeasonData), asked) << at;
        world.w.Step(0.5f);
        EXPECT_EQ(world.Sent(OperationCodes::GetLeaguesSeasonData), asked + 1) << at;
    }
}

TEST(PvpRatingDialogController, AClaimGrantsEveryRewardInOrderAndHidesTheCollectElements) {
    PvpDialogWorld world;
    world.Init();
    world.controller->UpdateLeaguesSeasonReadiness();
    // 100 seconds left keeps the countdown running and previous league 4 has a reward, so the
    // collect button appears on that league's line.
    world.AnswerSeason(100, 4);
    ASSERT_TRUE(PvpDialogWorld::Shown(world.view->SeasonRewardItem(4)->_collectButton.get()));
    world.view->SeasonRewardItem(4)->_collectButton->ClickButton();
    EXPECT_EQ(world.Sent(OperationCodes::ClaimPvpSeasonRewards), 1u);
    // The balance is set after the claim was sent and before it is answered. The rewards must be
    // added to the balance at the time of the answer: 7 + 100 + 250 = 357.
    world.signedIn.account.cash = {7, 0, 0, 0, 0};
    KorvaneServer::Operations::ClaimPvpSeasonRewardsResponse answer;
    // Two separate rewards, so that granting just the first one would give 107 and fail.
    for (int32_t credits : {100, 250}) {
        GameUtilsAccount::CashAndCardsReward reward;
        reward.cash = std::vector<int32_t>{credits, 0, 0, 0, 0};
        answer.rewards.push_back(reward);
    }
    world.Answer(OperationCodes::ClaimPvpSeasonRewards, answer);
    EXPECT_EQ(world.signedIn.account.cash, (std::vector<int32_t>{357, 0, 0, 0, 0}));
    EXPECT_FALSE(PvpDialogWorld::Shown(world.tiersButton->_marker.get()));
    EXPECT_FALSE(PvpDialogWorld::Shown(world.view->SeasonRewardItem(4)->_collectButton.get()));
    EXPECT_FALSE(PvpDialogWorld::Shown(world.view->SeasonRewardItem(4)->_highlight.get()));
}

TEST(PvpRatingDialogController, HidingStopsTheCountdownSoTheSeasonEndIsNotRaised) {
    PvpDialogWorld world;
    world.Init();
    world.controller->Show();
    world.AnswerTable(PvpGoldRows(1));
    // Six seconds is enough for a countdown and less than the twenty that pass below, so a
    // countdown left running would reach its end.
    world.AnswerSeason(6, 0);
    const size_t asked = world.Sent(OperationCodes::GetLeaguesSeasonData);
    world.closeButton->ClickButton();
    // The clock and the world are moved together, one second at a time, so a countdown driven by
    // either of them would notice the time passing.
    for (int i = 0; i < 20; ++i) {
        world.clock.AdvanceMillis(1000);
        world.w.Step(1);
    }
    EXPECT_FALSE(world.view->gameObject()->activeSelf());
    // The end of a season leads to a new question, so an unchanged count shows that the closed
    // window did not react to it.
    EXPECT_EQ(world.Sent(OperationCodes::GetLeaguesSeasonData), asked);
    EXPECT_FALSE(world.view->SeasonIsEnding());
}

// The rules panel: league pictures and win credits from the tables, fades,
// the spacing nudge of a re-localisation, and its release.
struct PvpRulesWorld {
    PvpDialogWorld world;
    KorvaneCommon::UI::RulesPanelView* rules = nullptr;
    engine::Text* goldCredits = nullptr;
    engine::Text* silverCredits = nullptr;
    engine::Image* goldImage = nullptr;
    engine::Image* silverImage = nullptr;
    engine::Text* goldShort = nullptr;
    GameButtonUI* hide = nullptr;

    // Builds the panel and initialises it at the end, when its lists are complete. The
    // configuration is changed first, because Init reads it for the header and the pictures.
    PvpRulesWorld() {
        world.config._arenaRulesHeaderTextKey = "pvp_tiers";
        world.config._leagueShortLablesKeys = {{LeagueType::Gold, "league_gold"}};
        // Half a second for a fade; the tests step 0.6 seconds to be sure that it is finished.
        world.config._fadeAnimationDuration = 0.5f;
        engine::GameObject* root = world.Ui("Rules", nullptr);
        rules = root->AddComponent<KorvaneCommon::UI::RulesPanelView>();
        rules->_canvasGroup = root->AddComponent<engine::CanvasGroup>();
        rules->_contentLayoutGroup = root->AddComponent<engine::VerticalLayoutGroup>();
        // The resting value against which the nudge of 0.1 is measured.
        rules->_contentLayoutGroup->spacing = 10;
        rules->_headerLable = world.Label("Header", root);
        hide = world.Button("Hide", root);
        rules->_hidePvpRulesButtons.emplace_back(hide);
        goldCredits = world.Label("GoldCredits", root);
        silverCredits = world.Label("SilverCredits", root);
        goldShort = world.Label("GoldShort", root);
        goldImage = world.Ui("GoldImage", root)->AddComponent<engine::Image>();
        silverImage = world.Ui("SilverImage", root)->AddComponent<engine::Image>();
        // Silver is listed for the credits and the picture although it has neither a league row
        // nor an icon, to cover the missing case.
        rules->_leagueRewardTexts = {{LeagueType::Gold, goldCredits}, {LeagueType::Silver, silverCredits}};
        rules->_leagueImagesLine = {{LeagueType::Gold, goldImage}, {LeagueType::Silver, silverImage}};
        rules->_leagueTextsLine = {{LeagueType::Gold, goldShort}};
        rules->Init(&world.config, &world.signedIn.account);
    }
    // Read directly from the layout group, since the nudge is visible nowhere else.
    float Spacing() const { return rules->_contentLayoutGroup->spacing; }
};

TEST(RulesPanelView, ALeaguesWinCreditsAndPictureShowAndALeagueWithoutThemShowsZeroAndNoPicture) {
    PvpRulesWorld r;
    // 150 is the credits entry of Gold's victory reward. The 3 parts in the same group do not
    // count towards it.
    EXPECT_EQ(r.goldCredits->text(), "150");
    EXPECT_EQ(r.silverCredits->text(), "0");
    EXPECT_TRUE(PvpDialogWorld::Shown(r.goldImage));
    EXPECT_EQ(r.goldImage->sprite, "Leagues/Gold");
    EXPECT_FALSE(PvpDialogWorld::Shown(r.silverImage));
    EXPECT_EQ(r.goldShort->text(), "Gold");
    EXPECT_EQ(r.rules->_headerLable->text(), "Tiers");
    // Init fills the panel but leaves it closed until ShowRules.
    EXPECT_FALSE(r.rules->gameObject()->activeSelf());
}

TEST(RulesPanelView, TheSpacingNudgeStaysUntilAnAnimatedHide) {
    PvpRulesWorld r;
    r.rules->ShowRules();
    // The hide button is locked while the panel fades in and is released when the fade is over.
    EXPECT_FALSE(r.hide->Button()->interactable);
    r.world.w.Step(0.6f);
    EXPECT_TRUE(r.hide->Button()->interactable);
    // The language event is shared by the whole program, so it can be raised without a settings
    // dialog. The panel reacts by changing its spacing from 10 to 10.1.
    KorvaneCommon::UI::SettingsDialogController::OnLanguageChanged().Invoke("English");
    r.world.w.Step(0.6f);
    EXPECT_FLOAT_EQ(r.Spacing(), 10.1f);
    // Hiding without animation closes the panel at once and leaves the nudged spacing as it is. It
    // survives the next showing as well, until the animated hide below.
    r.rules->HideRules(false);
    EXPECT_FALSE(r.rules->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(r.Spacing(), 10.1f);
    r.rules->ShowRules();
    r.world.w.Step(0.6f);
    // The button hides with a fade, and the spacing is back at 10 once the fade has ended.
    r.hide->ClickButton();
    r.world.w.Step(0.6f);
    EXPECT_FALSE(r.rules->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(r.Spacing(), 10);
    // Released: a language change no longer reaches it.
    r.rules->OnDispose();
    KorvaneCommon::UI::SettingsDialogController::OnLanguageChanged().Invoke("English");
    r.world.w.Step(0.6f);
    EXPECT_FLOAT_EQ(r.Spacing(), 10);
}

// The shield badge with five group visuals (one graphic each), the top-group
// highlight and the up and down effects.
struct PvpBadgeWorld {
    PvpDialogWorld world;
    KorvaneCommon::UI::PvpRatingAvatar* badge = nullptr;
    std::vector<engine::Image*> visuals;

    // Builds the badge with its fields filled by hand. The effects are made last, because they are
    // created from the templates assigned just before.
    PvpBadgeWorld() {
        engine::GameObject* root = world.Ui("Badge", nullptr);
        badge = root->AddComponent<KorvaneCommon::UI::PvpRatingAvatar>();
        badge->_shieldRoot = root->transform();
        badge->_playerName = world.Label("BadgeName", root);
        badge->_sGroupRating = world.Label("Place", root);
        badge->_sGroupHighlight = world.Ui("TopHighlight", nullptr, true);
        badge->_sGroupHighlightContainer = root->transform();
        for (int i = 0; i < 5; ++i) {
            engine::Image* image = world.Ui("Visual" + std::to_string(i), root)->AddComponent<engine::Image>();
            // Visuals start hidden, so a visible one was chosen by the badge.
            image->gameObject()->SetActive(false);
            visuals.push_back(image);
            KorvaneCommon::UI::PvpRatingAvatar::RatingGroupVisual visual;
            // The red part tells the visuals apart: index 2 gets 0.1 * 2 = 0.2, which a test later
            // compares with the picture's colour.
            visual.widgets.push_back({engine::Color(0.1f * static_cast<float>(i), 0, 0, 1), {image}});
            badge->_ratingGroups.push_back(visual);
            // The same object is listed to be switched off, so that changing the league does not
            // leave the former visual showing.
            badge->_ratingVisualTurnOffList.emplace_back(image->gameObject());
        }
        badge->_ratingGemEffectPrefab = world.Ui("GemEffect", nullptr, true);
        badge->_ratingGroupEffectPrefab = world.Ui("UpEffect", nullptr, true);
        badge->_ratingGroupDownEffectPrefab = world.Ui("DownEffect", nullptr, true);
        badge->InitEffects();
    }
    // The badge keeps one instance per effect template and finds it by that template; the template
    // itself is not what is shown.
    bool Up() const { return PvpDialogWorld::Shown(badge->EffectOf(badge->_ratingGroupEffectPrefab)); }
    bool Down() const { return PvpDialogWorld::Shown(badge->EffectOf(badge->_ratingGroupDownEffectPrefab)); }
    void HideEffects() {
        badge->EffectOf(badge->_ratingGroupEffectPrefab)->SetActive(false);
        badge->EffectOf(badge->_ratingGroupDownEffectPrefab)->SetActive(false);
    }
};

TEST(PvpRatingAvatar, TheTopLeagueColoursTheFirstVisualAndShowsTheHighlight) {
    PvpBadgeWorld b;
    // The arguments are the rating, the league, the place and the name. The visuals run from the
    // top league downwards: league 5 uses index 0 and, in the second call, league 3 uses index 2.
    b.badge->Setup(1500, 5, 1, "Neo");
    EXPECT_TRUE(PvpDialogWorld::Shown(b.visuals[0]));
    EXPECT_TRUE(PvpDialogWorld::Shown(b.badge->TopGroupHighlight()));
    EXPECT_EQ(b.badge->_playerName->text(), "Neo");
    EXPECT_EQ(b.badge->_sGroupRating->text(), "1");
    EXPECT_TRUE(PvpDialogWorld::Shown(b.badge->_sGroupRating.get()));
    // The badge leaves the top league, so the first visual, the highlight and the place number all
    // have to disappear again.
    b.badge->Setup(900, 3, 0, "Neo");
    EXPECT_FALSE(PvpDialogWorld::Shown(b.visuals[0]));
    EXPECT_TRUE(PvpDialogWorld::Shown(b.visuals[2]));
    EXPECT_EQ(b.visuals[2]->color, engine::Color(0.2f, 0, 0, 1));
    EXPECT_FALSE(PvpDialogWorld::Shown(b.badge->TopGroupHighlight()));
    EXPECT_FALSE(PvpDialogWorld::Shown(b.badge->_sGroupRating.get()));
}

TEST(PvpRatingAvatar, AnAnimatedLeagueChangeShowsTheUpOrDownEffectAndTheSameLeagueNone) {
    struct PvpCase {
        int32_t rating, league;
        bool up, down;
    };
    // Starting from league 3 at 1000, the league decides and not the rating: 1050 is a gain of 50,
    // but in the same league it shows no effect.
    const PvpCase cases[] = {{1100, 4, true, false}, {900, 2, false, true}, {1050, 3, false, false}};
    for (const PvpCase& c : cases) {
        PvpBadgeWorld b;
        // Sets the starting point without animation, which by itself must show neither effect.
        b.badge->SetCurrentRating(1000, 3, 1, false);
        EXPECT_FALSE(b.Up());
        EXPECT_FALSE(b.Down());
        b.badge->SetCurrentRating(c.rating, c.league, 1, true);
        EXPECT_EQ(b.Up(), c.up) << c.rating;
        EXPECT_EQ(b.Down(), c.down) << c.rating;
    }
    // The first rating shown is never animated; the animated routine calls back after its waits.
    PvpBadgeWorld b;
    int calls = 0;
    // With no earlier rating there is nothing to compare, so the callback comes at once, within
    // the call, and no effect is shown.
    b.badge->SetRatingWithAnimation([&] { ++calls; }, 1000, 3, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(b.Up());
    b.badge->SetRatingWithAnimation([&] { ++calls; }, 1100, 4, 1);
    // After 1.2 seconds the effect is visible but the callback is still due; it comes by 2.4
    // seconds. A caller that waits for the callback thus continues after the effect has started.
    b.world.w.Step(1.2f);
    EXPECT_TRUE(b.Up());
    EXPECT_EQ(calls, 1);
    b.world.w.Step(1.2f);
    EXPECT_EQ(calls, 2);
}

// The older paged table: rows of a template each, the player's look, the page buttons.
struct PvpOlderTableWorld {
    PvpDialogWorld world;
    KorvaneCommon::UI::PvpRatingDialogUI* table = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::Scrollbar* bar = nullptr;

    // A row template with a place and a name. The template's name is what later tells which look a
    // row was given.
    KorvaneCommon::UI::RatingTableItemUI* Row(const std::string& name) {
        engine::GameObject* o = world.Ui(name, nullptr, true);
        auto* row = o->AddComponent<KorvaneCommon::UI::RatingTableItemUI>();
        row->_placeLabel = world.Label("Place", o, true);
        row->_nameLabel = world.Label("Name", o, true);
        return row;
    }
    PvpOlderTableWorld() {
        engine::GameObject* root = world.Ui("OlderRating", nullptr);
        // Kept inactive while the fields are being filled.
        root->SetActive(false);
        table = root->AddComponent<KorvaneCommon::UI::PvpRatingDialogUI>();
        scroll = world.Ui("Table", root)->AddComponent<engine::ScrollRect>();
        engine::GameObject* container = world.Ui("Rows", scroll->gameObject());
        scroll->content = engine::AsRect(container->transform());
        bar = world.Ui("Bar", root)->AddComponent<engine::Scrollbar>();
        scroll->verticalScrollbar = bar;
        table->_tableRect = scroll;
        table->_tableContainer = container->transform();
        table->_loadingPanel = world.Ui("Loading", root);
        table->_oddItemPrefab = Row("Odd");
        table->_evenItemPrefab = Row("Even");
        table->_currentItemPrefab = Row("Current");
        // The page size is left at zero, and the pages still hold twenty rows.
        table->_itemsAtPageAmount = 0;
        table->_toFirstPageButton = world.Ui("First", root)->AddComponent<engine::Button>();
        table->_toNextPageButton = world.Ui("Next", root)->AddComponent<engine::Button>();
        table->_toFirstPageButtonText = world.Label("FirstText", root);
        // Switched on only now that the fields are set, so whatever the dialog does on activation
        // finds them, and then hidden again for Show.
        root->SetActive(true);
        root->SetActive(false);
    }
    // Shows the table and answers its request in one go. The row at playerRow gets the player's
    // id, and -1 matches no index, so the player is then absent. Row i is called "R" plus i and
    // has rank i + 1.
    void ShowWith(size_t rows, int32_t playerRow) {
        // Must come before the answer, because it sends the request that AnswerTable looks for.
        table->Show();
        std::vector<AccountPvpData> data;
        for (size_t i = 0; i < rows; ++i)
            data.push_back(PvpRow(static_cast<int32_t>(i) == playerRow ? kPvpAccountId : 500 + static_cast<int32_t>(i), 3,
                                  static_cast<int32_t>(i) + 1, 1, "R" + std::to_string(i)));
        world.AnswerTable(data);
    }
};

TEST(PvpRatingDialogUI, PagesHoldTwentyRowsAndALoneLastRowJoinsThePageBefore) {
    // 41 rows would leave one alone on a third page, so it joins the second: 20 and 21. 42 rows
    // leave two, which is enough for a page of their own. 21 rows become a single page.
    const std::pair<size_t, std::vector<size_t>> cases[] = {
        {41, {20, 21}}, {42, {20, 20, 2}}, {20, {20}}, {21, {21}}};
    for (const auto& [rows, sizes] : cases) {
        PvpOlderTableWorld o;
        o.ShowWith(rows, -1);
        std::vector<size_t> got;
        for (const auto& page : o.table->Pages()) got.push_back(page.size());
        EXPECT_EQ(got, sizes) << rows;
        // Without the player in the table, it opens at the first page.
        EXPECT_EQ(o.table->CurrentPage(), 0) << rows;
        // Without the player's row no row takes its look.
        for (const auto& row : o.table->Items()) EXPECT_NE(row->gameObject()->name(), "Current(Clone)") << rows;
    }
}

TEST(PvpRatingDialogUI, ThePlayersPageOpensWithItsRowInThePlayersLookAndScrollsToIt) {
    PvpOlderTableWorld o;
    // Index 24 is on page 24 / 20 = 1, at place 24 - 20 = 4. That page has 21 rows, because the
    // lone 41st row was added to it.
    o.ShowWith(41, 24);
    EXPECT_EQ(o.table->CurrentPage(), 1);
    EXPECT_EQ(o.table->PlayerAtPageIndex(), 4);
    ASSERT_EQ(o.table->Items().size(), 21u);
    EXPECT_EQ(o.table->Items()[4]->gameObject()->name(), "Current(Clone)");
    // The row in the player's look is a clone of another template, so its place among its siblings
    // is checked too; appended at the end it would appear below the others.
    EXPECT_EQ(o.table->Items()[4]->transform()->GetSiblingIndex(), 4);
    EXPECT_EQ(o.table->Items()[4]->_nameLabel->text(), "R24");
    // The older table also copies the player's row to the account: index 24 has rank 25.
    EXPECT_EQ(o.world.signedIn.account.cachedRank, 25);
    // The scrolling is spread over time, so the world is stepped for one second in small parts
    // before the bar is read.
    for (int i = 0; i < 10; ++i) o.world.w.Step(0.1f);
    // 0.8 is 1 - 4 / 20, for the player's row at index 4. The small tolerance allows for the
    // rounding of an animated value.
    EXPECT_NEAR(o.bar->value(), 0.8f, 1e-4);
    // The first page: its back buttons are off, their captions in the disabled colour.
    o.table->OnClickFirstPageButton();
    EXPECT_EQ(o.table->CurrentPage(), 0);
    EXPECT_FALSE(o.table->_toFirstPageButton->interactable);
    EXPECT_TRUE(o.table->_toNextPageButton->interactable);
    EXPECT_EQ(o.table->_toFirstPageButtonText->color, o.table->_pageButtonDisabledColor);
    // The player is not on this page, so index 4 is back to an ordinary look. Counting starts at
    // zero, which makes it an even row.
    EXPECT_EQ(o.table->Items()[4]->gameObject()->name(), "Even(Clone)");
    EXPECT_EQ(o.table->Items()[0]->_placeLabel->text(), "1");
}

TEST(PvpRatingDialogUI, ARowOfRankZeroShowsX) {
    PvpOlderTableWorld o;
    o.table->Show();
    // Rank 0 is no place in the table, so the label shows a letter instead of the number.
    AccountPvpData row = PvpRow(7, 3, 0, 0, "Zero");
    o.world.AnswerTable({row});
    EXPECT_EQ(o.table->Items()[0]->_placeLabel->text(), "X");
}

}  // namespace
