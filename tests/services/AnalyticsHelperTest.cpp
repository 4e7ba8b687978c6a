// The analytics facade: its life cycle, every operation's server events and
// wrapper lines against a golden file, the price texts, the attribution
// counters and one-shots, the connection check, purchases, the once-keys of the
// device, and the port the account rules and the session report to.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "account/AccountTournamentData.h"
#include "account/CurrentTournamentData.h"
#include "battle/units/Unit.h"
#include "data/economy/InappsDB.h"
#include "data/economy/TournamentGroupRewardsDB.h"
#include "data/tables/CardsDB.h"
#include "data/tables/RewardsDB.h"
#include "data/tables/SaveCardDB.h"
#include "engine/platform/Store.h"
#include "engine/platform/SystemInfo.h"
#include "rules/mission/QuestEventManager.h"
#include "services/AnalyticsTestSupport.h"
#include "services/FacadeEvents.h"
#include "services/analytics/AnalyticsServicePort.h"
#include "shell/InAppsManager.h"
#include "support/BoardFixtures.h"
#include "support/TableFixtures.h"

namespace {

using namespace analytics_test;
namespace engine = korv::engine;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::QuestEvents::QuestEventManager;
using Strings = std::vector<std::string>;
using Armor = AccountData::ArmorType;
using Reward = AnalyticsHelper::MissionReward;

// Reads the facade's two outputs: the events parked for the server, as texts, and the lines the
// service wrappers write to the log. Both lists grow during a test, so an expectation names what
// has gathered since its start and not just the last call's result.
class AnalyticsHelperTest : public AnalyticsTest {
protected:
    // The three names are the scenes a test can load. The server requests are reset before any
    // facade exists, so the events it parks on creation are the first ones seen.
    AnalyticsHelperTest() : AnalyticsTest({"Lobby", "4_01_temple", "Other"}) { ServerRequest::ResetForTests(); }
    // The card table is shared by the whole process and would otherwise carry this test's cards
    // into the next.
    ~AnalyticsHelperTest() override { CardsDB::SetItems({}); }
    // The first call creates the facade, and that alone parks a StartSession event. This is why
    // exact lists of server events begin with it.
    AnalyticsHelper& Facade() { return *AnalyticsHelper::Instance(); }
    // The server events parked so far, and those of one name.
    static Strings Sent() { return ServerEvents(); }
    // Keeps an event when it equals the name or when the name is followed by " {". The brace
    // matters: a bare prefix test for ConnectionLost would also take in ConnectionLostEx.
    static Strings SentNamed(const std::string& name) {
        Strings events = ServerEvents();
        std::erase_if(events, [&](const std::string& e) { return e != name && e.rfind(name + " {", 0) != 0; });
        return events;
    }
    // The progress service's lines written out first.
    Strings Events(const std::string& service) {
        // The progress service holds its lines back until a send or a quit, so the quit handler is
        // called here just to write them out. Tests call this several times, and the names
        // returned include those of earlier calls.
        korv::analytics::AnalyticsProviders::OnApplicationQuit();
        return EventNames(service);
    }
    // A card of the table.
    static void Cards(std::vector<std::pair<int32_t, CardData::Rarity>> cards) {
        // SetItems gets a full new set of rows. Fields other than the id, the name and the rarity
        // keep their defaults.
        std::vector<CardData> rows;
        for (const auto& [id, rarity] : cards) {
            CardData card;
            card.id = id;
            card.name = "Card" + std::to_string(id);
            card.rarity = rarity;
            rows.push_back(card);
        }
        CardsDB::SetItems(rows);
    }
    // A pending broken card of the signed-in account and its save prices.
    void BrokenCard(AccountData& account) {
        // Card 77 is the broken one, at its first try, and 78 is a second card for crafting. With
        // the price row below, saving a legendary card such as 77 costs 9 and an epic one 6, so a
        // mix-up of the two cards shows in the cost.
        Cards({{77, CardData::Rarity::Legendary}, {78, CardData::Rarity::Epic}});
        account.saveCard = {77, 1};
        korv::testing::FillTable<KorvaneServer::GameData::SaveCardDB>(
            {korv::testing::RowOf<KorvaneServer::GameData::SaveCardData>(
                {{"id", 1}, {"ab_test_group", 3}, {"try", 1}, {"e_card_cost", 6}, {"l_card_cost", 9},
                 {"success_chance", 50}})});
    }
};

// ---- the life cycle and the map ----

TEST_F(AnalyticsHelperTest, TheFacadeStartsASessionNamesEachActiveSceneAndTellsThePauses) {
    AnalyticsHelper::Instance();
    EXPECT_EQ(Sent(), Strings{"StartSession"}) << "an event without a map";
    // The scene is named by a frame, not by the creation, so without this step only StartSession
    // would be there.
    Frames(1);
    EXPECT_EQ(Sent(), (Strings{"StartSession", "Scene:Lobby"})) << "before its first frame";
    LoadScene("Other");
    Frames(1);
    EXPECT_EQ(Sent(), (Strings{"StartSession", "Scene:Lobby", "Scene:Other"}));
    shell.world.ApplicationPause(true);
    shell.world.ApplicationPause(false);
    EXPECT_EQ(Events("progress"), (Strings{"App_Paused", "App_Restored"}));
    EXPECT_EQ(AnalyticsHelper::Instance(), &Facade()) << "one for the process";
}

// OnLevelStart sends two events, and both carry the same map of level, hero and mates. The link
// event that follows has no map at all, which shows that nothing is left over from the operation
// before. The mates are numbered from 0 in the order in which they were selected.
TEST_F(AnalyticsHelperTest, EventsOfOneOperationShareTheMapAndTheNextOperationStartsAnEmptyOne) {
    SignIn().selectedMates = {AccountData::PlayerUnits::Mate1, AccountData::PlayerUnits::Mate2};
    Facade().OnLevelStart(true, ServerRequest::account());
    Facade().OnKVAppLink("Android");
    const std::string map = " {Level=Lobby, HeroLevel=5, PlayerArmor=PowerArmor, Mate0=Mate1, Mate1=Mate2}";
    EXPECT_EQ(Sent(), (Strings{"StartSession", "Mission_Start_Lobby" + map, "Mission_Main_Start" + map,
                               "TapKVAppLink: Android"}));
}

// ---- the price texts ----

TEST_F(AnalyticsHelperTest, PriceTextsGiveTheirAmountWhateverTheirMarks) {
    // Two digits after the last mark make it a decimal sign, as in 4.99 or 1.299,00, while three
    // digits make it a thousands mark, so "1.299 \xE2\x82\xAC" is 1299. A text without an amount,
    // or with marks that fit neither reading such as 1.2.3, gives 0. Literals are split after some
    // hex escapes because an escape takes in as many hex digits as follow it, and the price's own
    // digits would become part of it.
    const std::pair<const char*, float> cases[] = {
        {"$4.99", 4.99f},      {"1 299,00", 1299.0f},  {"15 000", 15000.0f},  {"\xC2\xA5" "120", 120.0f},
        {"1.299,00", 1299.0f}, {"1,299.00", 1299.0f},  {"free", 0.0f},        {"1.299 \xE2\x82\xAC", 1299.0f},
        {"1\xC2\xA0" "299,00\xC2\xA0\xE2\x82\xAC", 1299.0f}, {"12'345.50", 12345.5f}, {"1.2.3", 0.0f},
        {"US$ 0,99", 0.99f},   {"", 0.0f},
    };
    for (const auto& [text, price] : cases) EXPECT_FLOAT_EQ(AnalyticsHelper::TryGetPriceFromString(text, true), price) << text;
    // The second argument decides whether a space may separate thousands. The same text gives
    // 15000 with true, as the table shows, and 0 with false.
    EXPECT_EQ(AnalyticsHelper::TryGetPriceFromString("15 000", false), 0.0f) << "a space separator refused";
    // One mark with 400 digits after it must give 0 like a text without a price, and not an
    // infinite or cut-off amount.
    EXPECT_EQ(AnalyticsHelper::TryGetPriceFromString("1." + std::string(400, '0'), true), 0.0f) << "no amount";
    // The no-break space takes two bytes in UTF-8, C2 A0, and both must go; dropping one would
    // leave a broken character in the text.
    EXPECT_EQ(AnalyticsHelper::RemoveWhiteSpaces(" 1\xC2\xA0" "2\t3\n"), "123");
}

// ---- counters and one-shots ----

TEST_F(AnalyticsHelperTest, MarketingMissionNumbersFollowTheChainPositionUpToTen) {
    // Missions 1 to 12 of chapter 2 in a chain, each opened by the one before.
    std::vector<korv::testing::ChallengeRow> challenges;
    // The first mission needs no challenge, which the 0 stands for, so the chain has a place to
    // start.
    std::vector<korv::testing::MissionRow> missions{{1, 0, KorvaneServer::GameData::MissionData::MissionType::PveCampaign, 2}};
    // Each round adds challenge 100 + k, won by mission k, and mission k + 1 that needs it. For k
    // = 1 that is challenge 101, named m1_Victory, which opens mission 2; the last round opens
    // mission 12.
    for (int32_t k = 1; k < 12; ++k) {
        challenges.push_back({100 + k, k, "m" + std::to_string(k) + "_Victory"});
        missions.push_back({k + 1, 100 + k, KorvaneServer::GameData::MissionData::MissionType::PveCampaign, 2});
    }
    korv::testing::FillChallenges(challenges);
    korv::testing::FillMissions(missions);
    // Checked before use, because a broken link would shift the positions and the numbers below
    // would fail for the wrong reason.
    ASSERT_EQ(KorvaneServer::GameData::MissionsDB::GetMissionsChain().size(), 12u);
    // Mission ids are one above their position. Positions 0 and 8 give the numbers 1 and 9,
    // positions 9 and 10 start over with 1 and 2, and position 11 sends nothing. The call after
    // the loop repeats mission 1 and is sent again, as this event has no once-key.
    for (int32_t position : {0, 8, 9, 10, 11})
        Facade().OnMarketingLevelEnd(KorvaneServer::GameData::MissionsDB::Get(position + 1));
    Facade().OnMarketingLevelEnd(KorvaneServer::GameData::MissionsDB::Get(1));
    EXPECT_EQ(Events("attribution"), (Strings{"af_mission_complete_2_1", "af_mission_complete_2_9", "af_mission_complete_2_1",
                                              "af_mission_complete_2_2", "af_mission_complete_2_1"}))
        << "no number past position 10, and no guard";
}

// A win counts only in PvP mode, with a reward that changes the rating. The counter is kept in the
// preferences under the account's id and goes on after the event, so the event depends on the
// count being exactly 10.
TEST_F(AnalyticsHelperTest, TheTenthRatedPvpWinIsTheOnlyOneSent) {
    SignIn();
    ServerRequest::SetPVP(true, KorvaneServer::GameType::UNDEFINED);
    Reward rated;
    rated.ratingChange = 4;
    Reward unrated;
    // Nine rated wins bring the counter to 9. The unrated win and the loss without a reward must
    // leave it there, or the event would come too early.
    for (int win = 1; win <= 9; ++win) Facade().OnMissionComplete(nullptr, &rated, 0, "Arena", true);
    Facade().OnMissionComplete(nullptr, &unrated, 0, "Arena", true);
    Facade().OnMissionComplete(nullptr, nullptr, 0, "Arena", false);
    EXPECT_EQ(preferences.GetInt("num_pvp_win_7"), 9) << "no rating change, no win";
    EXPECT_TRUE(Events("attribution").empty());
    // The first of these two calls is the tenth win and sends the event; the second raises the
    // counter to 11 and sends nothing.
    Facade().OnMissionComplete(nullptr, &rated, 0, "Arena", true);
    Facade().OnMissionComplete(nullptr, &rated, 0, "Arena", true);
    EXPECT_EQ(Events("attribution"), Strings{"af_pvp_progress"}) << "the 10th, not the 11th";
    EXPECT_EQ(preferences.GetInt("num_pvp_win_7"), 11) << "counting goes on";
}

TEST_F(AnalyticsHelperTest, TheThirdDailyClaimCountsInSeasonOneAndTheTwentyEighthInAny) {
    SignIn(7);
    // The arguments are the reward id, the next day, the next season and the day just claimed, as
    // the last expectation of this test spells out. Three claims in season 1 send the event for
    // the third.
    for (int claim = 1; claim <= 3; ++claim) Facade().OnReceiveDailyReward(8, claim + 1, 1, claim);
    EXPECT_EQ(Events("attribution"), Strings{"af_daily_3"});
    // A second account has its own counter, so its claims begin at 1. In season 2 the third claim
    // is silent and the 28th is sent, which adds one line to the list.
    SignIn(8);
    for (int claim = 1; claim <= 28; ++claim) Facade().OnReceiveDailyReward(8, claim + 1, 2, claim);
    EXPECT_EQ(Events("attribution"), (Strings{"af_daily_3", "af_daily_28"})) << "no third claim out of season 1";
    EXPECT_EQ(preferences.GetInt("num_daily_8"), 28);
    EXPECT_EQ(SentNamed("ReceiveDailyReward").back(), "ReceiveDailyReward {RewardId=8, NextDay=29, NextSeason=2, LastDay=28}");
}

// A one-shot leaves a flag in the preferences, and the key ends in the account's id. Without an
// account the key ends in the underscore, and that flag does not count for account 7, so the
// tutorial event is sent once before the sign-in and once after it.
TEST_F(AnalyticsHelperTest, PerAccountKeysEndInTheAccountsIdOrInAnUnderscoreAndEachOneShotFiresOnce) {
    AnalyticsHelper::OnTutorialCompletePointReached();
    AnalyticsHelper::OnTutorialCompletePointReached();
    EXPECT_EQ(preferences.GetInt("flag_tutor_completed_"), 1) << "no account";
    SignIn(7);
    AnalyticsHelper::OnTutorialCompletePointReached();
    AnalyticsHelper::OnMateShown();
    AnalyticsHelper::OnMateShown();
    EXPECT_EQ(preferences.GetInt("flag_tutor_completed_7"), 1);
    EXPECT_EQ(Events("attribution"), (Strings{"af_tutorial_complete", "af_tutorial_complete", "af_mate_offer_shown"}));
    // Eleven uses, one past the mark, show both that the tenth sends the event and that the next
    // one does not repeat it.
    for (int use = 1; use <= 11; ++use) AnalyticsHelper::OnForgeUsed();
    const Strings attribution = Events("attribution");
    EXPECT_EQ(std::count(attribution.begin(), attribution.end(), "af_forge_complete"), 1) << "at the 10th use";
    EXPECT_EQ(preferences.GetInt("num_forge_use_7"), 11);
}

// ---- the connection ----

TEST_F(AnalyticsHelperTest, ALossTheConnectionControllerHandlesSkipsTheCheckOnceAndTheNextRunsIt) {
    // The reported reachability is fixed to none, so the check gives NotConnected on any machine,
    // whatever its real network.
    engine::ApplicationInfo::settings().reachability = engine::NetworkReachability::NotReachable;
    // Tells the facade that the loss is already being handled. The next OnConnectionLost uses the
    // flag up: it skips the check and sets the flag back to false, so it holds for one loss only.
    AnalyticsService::isConnectionLostHandled = true;
    Facade().OnConnectionLost("TimeoutDisconnect", "Authorized");
    EXPECT_FALSE(AnalyticsService::isConnectionLostHandled);
    // Gives a wrongly started check the time to finish; without these frames the emptiness below
    // would prove little.
    Frames(3);
    EXPECT_TRUE(SentNamed("ConnectionLostEx").empty()) << "no check";
    // The tail both events share in form. Without a check the internet state reads NotChecked, and
    // after one the second text below has NotConnected in the same two places.
    const std::string before = "StatusCode=TimeoutDisconnect, StatusCodeEx=TimeoutDisconnect, False, "
                               "StatusCodeInternetCodeEx=TimeoutDisconnect, NotChecked, "
                               "StatusCodeWithState=TimeoutDisconnect, Authorized, "
                               "StatusCodeSuperEx=TimeoutDisconnect, NotChecked, False, Authorized}";
    EXPECT_EQ(SentNamed("ConnectionLost"), Strings{"ConnectionLost {IsOnline=False, " + before});

    // The same loss again, now with the flag down. ConnectionLost is sent a second time, and the
    // check adds ConnectionLostEx with its result some frames later.
    Facade().OnConnectionLost("TimeoutDisconnect", "Authorized");
    Frames(3);
    const std::string checked = "StatusCode=TimeoutDisconnect, StatusCodeEx=TimeoutDisconnect, False, "
                                "StatusCodeInternetCodeEx=TimeoutDisconnect, NotConnected, "
                                "StatusCodeWithState=TimeoutDisconnect, Authorized, "
                                "StatusCodeSuperEx=TimeoutDisconnect, NotConnected, False, Authorized}";
    EXPECT_EQ(SentNamed("ConnectionLost").size(), 2u);
    EXPECT_EQ(SentNamed("ConnectionLostEx"), Strings{"ConnectionLostEx {IsOnline=False, " + checked});
    // Two losses, but one progress line: the handled one leaves none.
    EXPECT_EQ(Events("progress"), Strings{"OnConnectionLost"});
    // The setting belongs to the process, so it is given back for the tests that follow.
    engine::ApplicationInfo::settings().reachability.reset();
}

// ---- purchases ----

class AnalyticsPurchaseTest : public AnalyticsHelperTest {
protected:
    // Sets up a shop with one product. The table row has to exist before Init, and the product
    // becomes usable when the scripted answer is delivered in the last step. Product id gold_small
    // is what ties the row, the store product and the purchases of the tests together.
    AnalyticsPurchaseTest() {
        InAppsManager::ResetForTests();
        engine::Store::ResetForTests();
        korv::testing::FillTable<KorvaneServer::GameData::InappsDB>({korv::testing::RowOf<KorvaneServer::GameData::InappData>(
            {{"id", 3}, {"product_id", std::string("gold_small")}, {"reward_id", 40}})});
        InAppsManager::Init();
        engine::Product product;
        product.id = "gold_small";
        product.availableToPurchase = true;
        // The numeric price is 0, so an amount of 4.99 in a report can only have been read from
        // the price text.
        product.metadata = {"$4.99", 0, "USD"};
        engine::Store::ScriptReady({product});
        engine::Store::DeliverAnswers();
    }
    // Runs before the base class destructor, so the shop and the store are reset while the
    // fixture's world still exists.
    ~AnalyticsPurchaseTest() override {
        InAppsManager::ResetForTests();
        engine::Store::ResetForTests();
        KorvaneServer::GameData::InappsDB::Instance().Clear();
    }
    static CreditsUtil::PurchaseData Purchase(const std::string& productId) { return {productId, "T-9", "receipt"}; }
};

// The flag of the second argument marks a test purchase. The server is told of it in any case,
// with IsTest=True, while the outside services hear of it only when the parameter allows it. The
// test makes the same purchase twice, once with each setting.
TEST_F(AnalyticsPurchaseTest, ATestPurchaseIsLoggedForTheServerOnlyUnlessTestPurchasesAreLogged) {
    SignIn();
    Facade().OnProductPurchased(3, true, "T-9", Purchase("gold_small"));
    EXPECT_EQ(SentNamed("IAP"), Strings{"IAP {PackName=3, PriceValue=$4.99, Price=0, CurrencyCode=USD, IsTest=True}"});
    // Reports may be made in a later frame, so the silence of the services is judged after two of
    // them.
    Frames(2);
    EXPECT_TRUE(Lines("social").empty());
    EXPECT_TRUE(Lines("attribution").empty());
    EXPECT_TRUE(Calls("product", "revenue").empty());
    EXPECT_TRUE(Calls("progress", "payment").empty());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "ANALYTICS: log purchase. TEST!"));

    // Reported: the price read from the text, as the store gave no decimal one.
    GameParameters::logTestPurchases = 1;
    Facade().OnProductPurchased(3, true, "T-9", Purchase("gold_small"));
    Frames(2);
    ASSERT_EQ(Calls("social", "purchase").size(), 1u);
    EXPECT_DOUBLE_EQ(Calls("social", "purchase")[0]["amount"].get<double>(), 4.99);
    // Reading the events also writes out the progress lines held back so far, which the payment
    // check at the end depends on. Keep this line before it.
    EXPECT_EQ(Events("attribution"), Strings{"af_purchase"});
    EXPECT_EQ(Calls("product", "revenue").size(), 1u);
    EXPECT_EQ(Calls("progress", "payment").size(), 1u);
}

TEST_F(AnalyticsPurchaseTest, AProductTheStoreLacksIsAnErrorAndNothingIsSent) {
    SignIn();
    // The product id is unknown to the scripted store, so there is no price to report. The
    // purchase ends in a logged error and not even the server event is sent.
    Facade().OnProductPurchased(4, false, "T-1", Purchase("gold_gone"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Billing is not available to log"));
    EXPECT_TRUE(SentNamed("IAP").empty());
    Frames(2);
    // Lines still held in memory are written out first, so that an empty log really means that
    // nothing was reported.
    korv::analytics::AnalyticsProviders::OnApplicationQuit();
    EXPECT_TRUE(Lines().empty());
}

// ---- the device's once-keys ----

TEST_F(AnalyticsHelperTest, OnceKeysOfTheDeviceAndTheOfferSignature) {
    // The first launch on a device has its own event, and later launches send the plain one. The
    // difference is a key in the preferences, not a state of the facade.
    Facade().OnAppLaunch();
    Facade().OnAppLaunch();
    EXPECT_EQ(Sent(), (Strings{"StartSession", "First_AppLaunch", "AppLaunch"}));

    // The key is kept per armor: the second call for Scout is silent, while Juggernaut is new.
    AnalyticsHelper::OnDeckModified(Armor::Scout);
    AnalyticsHelper::OnDeckModified(Armor::Scout);
    AnalyticsHelper::OnDeckModified(Armor::Juggernaut);
    EXPECT_EQ(SentNamed("Deck_Modified"), (Strings{"Deck_Modified {armor=Scout}", "Deck_Modified {armor=Juggernaut}"}));
    {
        // Another device: its own keys.
        korv::MemoryPreferences otherDevice;
        // For this block the preferences are a second, empty store, so Scout counts as new again.
        // The first store is back when the block ends, which the offer and tournament checks below
        // rely on.
        korv::ScopedPreferences scoped(otherDevice);
        AnalyticsHelper::OnDeckModified(Armor::Scout);
        EXPECT_EQ(SentNamed("Deck_Modified").size(), 3u);
    }

    // Three zeros equal the signature of a device that has seen no offers, so nothing is logged.
    // 3, 1, 2 becomes "3-1-2", which is new and is logged and stored. The third call has the same
    // signature and is silent, although its last argument changed.
    AnalyticsHelper::OnOffersSeen({0, 0, 0}, 4);
    AnalyticsHelper::OnOffersSeen({3, 1, 2}, 4);
    AnalyticsHelper::OnOffersSeen({3, 1, 2}, 5);
    EXPECT_EQ(preferences.GetString("analytics_offer_signature"), "3-1-2");
    const Strings progress = Events("progress");
    EXPECT_EQ(std::count(progress.begin(), progress.end(), "offer_system"), 1) << "the default, then one signature";

    KorvaneServer::GameData::CurrentTournamentData tournament;
    tournament.Id = 31;
    // The data is optional and empty by default; this gives the tournament default data to report.
    tournament.Data.emplace();
    // The key holds the tournament's id alone. Account 8 opening tournament 31 is therefore a
    // repeat of account 7's visit, while id 32 is new, which makes two events out of three calls.
    SignIn(7);
    AnalyticsHelper::OnTournamentOpen(tournament);
    SignIn(8);
    AnalyticsHelper::OnTournamentOpen(tournament);
    tournament.Id = 32;
    AnalyticsHelper::OnTournamentOpen(tournament);
    EXPECT_EQ(preferences.HasKey("SeenTournament_31"), true);
    const Strings opened = Events("progress");
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "Tournament_Open"), 2) << "once per id, whatever the account";
}

TEST_F(AnalyticsHelperTest, ADoubledCardIsLoggedOnceWithTheCraftedCardsId) {
    AccountData& account = SignIn();
    // The pending card is 77 and the crafted one 78. The event takes its card id from the
    // argument, but the rarity and the cost from the pending card: Legendary and 9, not Epic and
    // 6.
    BrokenCard(account);
    AnalyticsHelper::OnDoubleCardSuccess(78, 2, 12);
    EXPECT_EQ(SentNamed("Card_Doubled"), Strings{"Card_Doubled {card_id=78, card_rarity=Legendary, craft_time_secs=12, "
                                                 "iteration=1, save_cost=9, total_runes=3, double_count=2}"});
    // An id of 0 means that no card waits to be saved. Both calls must then return without an
    // event, so the count stays at the one from above.
    account.saveCard = {0, 0};
    AnalyticsHelper::OnDoubleCardSuccess(78, 2, 12);
    AnalyticsHelper::OnSaveCardDenied(12);
    EXPECT_EQ(SentNamed("Card_Doubled").size(), 1u) << "no pending save, nothing";
    EXPECT_TRUE(SentNamed("Save_Card_Denied").empty());
}

// ---- the port ----

TEST_F(AnalyticsHelperTest, TheAccountRulesAndTheSessionReachTheFacadeThroughItsPort) {
    // The port forwards calls on AnalyticsService::Current() to the facade. It is declared before
    // its scope object and so outlives it, and the service never points to a dead port.
    AnalyticsHelperService port;
    ScopedAnalyticsService scoped(port);
    SignIn();
    AnalyticsService::Current().OnFirstIntroStart();
    AnalyticsService::Current().OnUserAuthInService("BeforeTutorial");
    AnalyticsService::Current().OnReceiveServerMaintenanceMessage();
    AnalyticsService::Current().OnAccountRatingChange(AccountData::PlayerRating::SurvivalMatches);
    // The rating change is missing from this list on purpose: it is no server event and reaches
    // only the product service, as the user property sm_matches.
    EXPECT_EQ(Sent(), (Strings{"StartSession", "FirstIntroStart", "AuthSocial {LastMission=BeforeTutorial}",
                               "ReceiveServerShotdownMessage"}));
    const std::vector<Json> properties = Calls("product", "userProperty");
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_EQ(properties[0]["name"], "sm_matches");
}

// ---- the catalogue ----

TEST_F(AnalyticsHelperTest, EveryOperationGivesItsServerEventsAndWrapperLinesInOrder) {
    using KorvaneServer::GameData::AccountUtils;
    // The permission reports name the system: a fixed one, so that every machine gives the same file.
    engine::SystemInfo::settings().operatingSystem = "TestOS 1.0";
    // The account is filled before the first operation, because the events quote it: the payments,
    // the one mate and the pending card 77 all end up in the recorded texts. Changing a value here
    // changes the golden file.
    AccountData& account = SignIn();
    account.paymentsCount = 2;
    account.selectedMates = {AccountData::PlayerUnits::Mate1};
    BrokenCard(account);
    // Must come before the board and the unit, since the unit below is built from definition 1 of
    // the units table.
    korv::testing::BoardUnits definitions;
    auto board = korv::testing::LoadBoard(korv::testing::LevelBytes::OpenGrid(4, 4));
    // The board takes ownership and hands back a plain pointer, so rules may be used only while
    // the board lives.
    auto* rules = board->AdoptUnit(std::make_unique<KorvaneServer::ServerUnit>(
        1, 1, *KorvaneServer::GameData::UnitsDB::Get(1), 1, board.get(), 1, 0));
    rules->playerUnitType = AccountData::PlayerUnits::Mate2;
    Unit* unit = shell.world.CreateGameObject("Enemy_01")->AddComponent<Unit>();
    unit->SetUnit(rules, true);
    // Two quest managers, one for each special mode. They differ in their global parameters: the
    // wave counter marks a survival run, the two skull counters a skulls run. The same objects
    // serve the completion operations near the end.
    QuestEventManager survival(nullptr, nullptr);
    survival.AddGlobalParameter("ArenaWave", 0);
    survival.AddGlobalParameter("Random", 450);
    QuestEventManager skulls(nullptr, nullptr);
    skulls.AddGlobalParameter("Skulls_counter", 0);
    skulls.AddGlobalParameter("Total_counter", 17);
    // Shared by the survival, PvP and PvE completions. The rating change lets the PvP one pass as
    // a rated win.
    Reward reward;
    reward.cash = std::vector<int32_t>{40, 0, 0, 0, 0};
    reward.completedChallenges = std::vector<int32_t>{101, 102};
    reward.ratingChange = 3;
    KorvaneServer::GameData::CurrentTournamentData tournament;
    tournament.Id = 31;
    tournament.Data.emplace();
    tournament.Data->id = 31;
    tournament.Data->tournamentName = "spring";
    KorvaneServer::GameData::AccountTournamentData entry;
    entry.groupId = 4;
    // Two steps of the same group, at 50 and at 20 points. The higher one comes first, so code
    // that trusted the order of the rows would be found out.
    korv::testing::FillTable<KorvaneServer::GameData::TournamentGroupRewardsDB>(
        {korv::testing::RowOf<KorvaneServer::GameData::TournamentGroupRewardsData>(
             {{"id", 1}, {"group_id", 4}, {"points_to_reach", 50}, {"reward_id", 12}, {"enabled", true}}),
         korv::testing::RowOf<KorvaneServer::GameData::TournamentGroupRewardsData>(
             {{"id", 2}, {"group_id", 4}, {"points_to_reach", 20}, {"reward_id", 13}, {"enabled", true}})});
    KorvaneServer::GameData::RewardItemData altItem;
    altItem.id = 3;
    altItem.rewardId = 14;
    altItem.type = KorvaneServer::GameData::RewardType::Credits;
    altItem.value = 100;
    korv::testing::FillTable<KorvaneServer::GameData::RewardsDB>(
        {korv::testing::RowOf<KorvaneServer::GameData::RewardItemData>(
             {{"id", 1}, {"reward_name", std::string("t12")}, {"reward_id", 12}, {"type", 2}, {"value", 300},
              {"value_max", -1}, {"probability", -1}}),
         korv::testing::RowOf<KorvaneServer::GameData::RewardItemData>(
             {{"id", 2}, {"reward_name", std::string("t12")}, {"reward_id", 12}, {"type", 0}, {"value", 0},
              {"value_max", 3}, {"probability", -1}})});

    std::string actual;
    // The number of server events and log lines already copied. They let each operation be
    // credited with its own output, although both sources return everything since the start.
    size_t sent = 0;
    size_t written = 0;
    // Runs one operation, writes out the held-back progress lines and appends what is new under
    // the operation's name. An operation that gives nothing still leaves its heading in the text,
    // so an event that gets lost shows as a difference.
    const auto record = [&](const std::string& operation, const std::function<void()>& call) {
        call();
        korv::analytics::AnalyticsProviders::OnApplicationQuit();
        actual += operation + "\n";
        const Strings events = Sent();
        for (; sent < events.size(); ++sent) actual += "  server " + events[sent] + "\n";
        const std::vector<Json> lines = Lines();
        for (; written < lines.size(); ++written) {
            // The time of the line is left out, and the arguments are merged into the same object
            // as the service and the call, so each line stays a single flat record.
            Json row{{"service", lines[written]["service"]}, {"call", lines[written]["call"]}};
            row.update(lines[written]["args"]);
            actual += "  " + row.dump() + "\n";
        }
    };
    // Null until the first record makes the facade. The later lambdas capture the variable by
    // reference, so "creation" has to stay the first one. The order of the rest matters too:
    // once-keys, counters and the scene carry over from one operation to the next.
    AnalyticsHelper* facade = nullptr;
    record("creation", [&] { facade = AnalyticsHelper::Instance(); });
    record("OnSceneChange", [&] { Frames(1); });
    record("OnOpenLobbyScreen", [&] { facade->OnOpenLobbyScreen("ShopScreen"); });
    record("OnUnitDied", [&] { facade->OnUnitDied(unit); });
    record("OnLevelStart", [&] { facade->OnLevelStart(false, &account); });
    // The level's name comes from the active scene, so a mission scene is loaded for these calls
    // and the lobby is loaded again after them. The call is made twice with equal arguments, so
    // the file also shows what a repeat gives.
    record("OnLevelEnd", [&] {
        LoadScene("4_01_temple");
        facade->OnLevelEnd(true, true, nullptr);
        facade->OnLevelEnd(true, true, nullptr);
        LoadScene("Lobby");
    });
    record("OnUseRage", [&] { facade->OnUseRage(80); });
    record("OnUserAuthInService", [&] { AnalyticsHelper::OnUserAuthInService("mission_1"); });
    record("OnProductPurchased (no store product)", [&] { facade->OnProductPurchased(3, false, "T-1", {"gold", "T-1", ""}); });
    record("OnPurchaseCashConversionPack",
           [&] { facade->OnPurchaseCashConversionPack(AnalyticsHelper::CashConversionPack::CraftRunesPack2); });
    record("OnUnlockArmor", [&] { facade->OnUnlockArmor(Armor::Skyleader); });
    record("OnUnlockHeroUpgrade",
           [&] { facade->OnUnlockHeroUpgrade(account, AnalyticsHelper::TargetType::HeroPowerArmor, 2); });
    record("OnPurchaseInstantMateRest", [&] { facade->OnPurchaseInstantMateRest(AccountData::PlayerUnits::Mate3, {0, 0, 0, 0, 5}); });
    record("OnPurchaseMateLevelUp", [&] { facade->OnPurchaseMateLevelUp(account, AccountData::Mate::Jugg, 3); });
    record("OnCardCrafted", [&] {
        facade->OnCardCrafted(AnalyticsHelper::CraftLevel::Level2, true, false, CardData::Rarity::Epic, 78);
    });
    record("OnReceiveDailyReward", [&] { facade->OnReceiveDailyReward(8, 3, 1, 2); });
    record("OnSubscriptionOfferBuy", [&] { facade->OnSubscriptionOfferBuy(5, "mission_1", 2, 30); });
    record("OnSubscriptionOfferOpen", [&] { facade->OnSubscriptionOfferOpen(5); });
    record("OnSubscriptionOfferRewardRecieve", [&] { facade->OnSubscriptionOfferRewardRecieve(5, 2, "2024-01-01"); });
    // Marked as handled, so no check is started whose result could turn up under a later
    // operation.
    record("OnConnectionLost (handled)", [&] {
        AnalyticsService::isConnectionLostHandled = true;
        facade->OnConnectionLost("TimeoutDisconnect", "Authorized");
    });
    record("OnUnsupportedDevice", [&] { facade->OnUnsupportedDevice(); });
    record("OnGameCenterAuth", [&] {
        facade->OnGameCenterAuth(true);
        facade->OnGameCenterAuth(false);
    });
    record("OnFirstIntroStart", [&] { facade->OnFirstIntroStart(); });
    // Called twice to record both forms, the first launch and the later one.
    record("OnAppLaunch", [&] {
        facade->OnAppLaunch();
        facade->OnAppLaunch();
    });
    // Three ways to name a tutorial: by index, by None with a step number, and by text.
    record("OnTutorialStart", [&] {
        facade->OnTutorialStart(AnalyticsHelper::TutorialIndex::Effort, 0);
        facade->OnTutorialStart(AnalyticsHelper::TutorialIndex::None, 2);
        facade->OnTutorialStart("Effort");
    });
    record("OnTutorialComplete", [&] {
        facade->OnTutorialComplete(AnalyticsHelper::TutorialIndex::DeckEditor, 0);
        facade->OnTutorialComplete(AnalyticsHelper::TutorialIndex::None, 1);
        facade->OnTutorialComplete("Effort");
    });
    record("OnReceiveServerMaintenanceMessage", [&] { facade->OnReceiveServerMaintenanceMessage(); });
    record("OnOpenSocialNetwork", [&] { AnalyticsHelper::OnOpenSocialNetwork(SocialNetworks::Twitter); });
    record("OnKVAppLink", [&] { facade->OnKVAppLink("Android"); });
    record("OnRateUs", [&] { facade->OnRateUs(korv::engine::MNDialogResult::REMIND); });
    record("OnRateUsNew", [&] { facade->OnRateUsNew(5, "victory", 2, -1); });
    record("OnSurvivalModeComplete", [&] { facade->OnSurvivalModeComplete(&survival, &reward); });
    record("OnSkullsModeComplete", [&] { facade->OnSkullsModeComplete(&skulls, nullptr); });
    record("OnBundlesDownloadEvent", [&] { facade->OnBundlesDownloadEvent("Lobby", 2048.75f, BundlesDownloadEvent::Confirmed); });
    record("OnDeckModified", [&] { AnalyticsHelper::OnDeckModified(Armor::Scout); });
    record("OnNotEnoughCardsDialog", [&] { AnalyticsHelper::OnNotEnoughCardsDialog(Armor::Juggernaut); });
    record("OnDropCardsError", [&] { AnalyticsHelper::OnDropCardsError("OnCardsDropped:unit_is_null", -1, 4); });
    record("OnCraftFailed", [&] { AnalyticsHelper::OnCraftFailed(2, 45); });
    record("OnSaveCardFailed", [&] { AnalyticsHelper::OnSaveCardFailed(45); });
    record("OnSaveCardDenied", [&] { AnalyticsHelper::OnSaveCardDenied(45); });
    // The pending card 77 is still there for this and the next operation; an account without one
    // would send nothing.
    record("OnSaveCardSuccess", [&] { AnalyticsHelper::OnSaveCardSuccess(true, 45); });
    record("OnDoubleCardSuccess", [&] { AnalyticsHelper::OnDoubleCardSuccess(78, 2, 45); });
    record("OnPiggybankDialogOpen", [&] { facade->OnPiggybankDialogOpen(9); });
    record("OnPiggybankBought", [&] { facade->OnPiggybankBought(9, 70, 2); });
    record("OnAlterRewardChoosen", [&] { facade->OnAlterRewardChoosen(altItem); });
    record("OnDeckSlotPurchase", [&] { facade->OnDeckSlotPurchase(Armor::Juggernaut, 3); });
    // Without a server event.
    record("OnTutorialMessage", [&] { AnalyticsHelper::OnTutorialMessage(false, "Forge", 0); });
    record("OnVictoryScreenClick", [&] { AnalyticsHelper::OnVictoryScreenClick("Leave_Level"); });
    record("OnPvPMathcmakingStart", [&] { AnalyticsHelper::OnPvPMathcmakingStart(); });
    record("OnMissionStart", [&] { AnalyticsHelper::OnMissionStart(AccountData::PlayerRating::PvEMatches, "mission_1", nullptr); });
    record("OnAccountRatingChange", [&] { AnalyticsHelper::OnAccountRatingChange(AccountData::PlayerRating::PvEMatches); });
    record("OnApplicationLoadBundleError", [&] { AnalyticsHelper::OnApplicationLoadBundleError("Initialization"); });
    record("OnSkullsModePurchase", [&] { AnalyticsHelper::OnSkullsModePurchase("SkullsPvpWins"); });
    record("OnSkullsModeStart", [&] { AnalyticsHelper::OnSkullsModeStart(); });
    record("OnEULAAction", [&] { AnalyticsHelper::OnEULAAction(EULAAction::Check); });
    record("OnPermissionAction", [&] { AnalyticsHelper::OnPermissionAction(PermissionAction::Granted, "CAMERA"); });
    record("OnAccountChargeCash",
           [&] { AnalyticsHelper::OnAccountChargeCash({30, 0, 0, 0, 0}, AccountUtils::CashOperationType::Booster); });
    record("OnAccountBoughtCash", [&] { AnalyticsHelper::OnAccountBoughtCash({500, 0, 0, 0, 2}, false); });
    record("OnApplicationFocusWhileLoadingBundles",
           [&] { AnalyticsHelper::OnApplicationFocusWhileLoadingBundles("Lobby", 3145728.0f, 0.5f, false, 2.25f); });
    record("OnLobbyCharacterClick", [&] { AnalyticsHelper::OnLobbyCharacterClick("AshCallerTap"); });
    record("OnIntroAction", [&] { AnalyticsHelper::OnIntroAction(false, 0.5f, ""); });
    record("OnGiftBoxAction", [&] { AnalyticsHelper::OnGiftBoxAction("Social_Hint"); });
    record("OnRewardedVideoShown", [&] { facade->OnRewardedVideoShown(50); });
    record("OnLootboxOpened", [&] { AnalyticsHelper::OnLootboxOpened(6, 2, "shop", 1); });
    record("OnGoldEarned", [&] { AnalyticsHelper::OnGoldEarned(false, "offerwall", 7, 16); });
    record("OnGoldSpend", [&] { AnalyticsHelper::OnGoldSpend("skulls", "context_buy", 4, 12); });
    record("OnGoToShop", [&] { AnalyticsHelper::OnGoToShop("Main_Lobby_Screen"); });
    record("OnCardBreak", [&] { facade->OnCardBreak(CardData::Rarity::Rare, 2); });
    record("OnPvECompleteExtended", [&] { facade->OnPvECompleteExtended("mission_1", "1"); });
    record("OnOfferwallOpen", [&] { facade->OnOfferwallOpen(); });
    record("OnTournamentListOpen", [&] { AnalyticsHelper::OnTournamentListOpen(); });
    record("OnShardsMerged", [&] { AnalyticsHelper::OnShardsMerged(77, 20); });
    record("UpdateUserData", [&] { facade->UpdateUserData(); });
    record("OnResetProgress", [&] { facade->OnResetProgress(); });
    record("OnShopCreditsVisit", [&] { AnalyticsHelper::OnShopCreditsVisit(); });
    record("OnTutorialDeck", [&] { AnalyticsHelper::OnTutorialDeck(); });
    record("OnTutorialTrait", [&] { AnalyticsHelper::OnTutorialTrait(); });
    // The rest.
    record("OnLevelAbort", [&] {
        facade->OnLevelAbort(true);
        facade->OnLevelAbort(false);
    });
    record("OnLevelRestart", [&] { facade->OnLevelRestart(true); });
    // The wave is set right before the call, because a survival completion also depends on the
    // wave chosen for the request and not just on its arguments.
    record("OnMissionComplete (survival)", [&] {
        ServerRequest::SelectedWave() = 4;
        facade->OnMissionComplete(&survival, &reward, 1200, "SampleSurvival", true);
    });
    // PvP mode is switched on for this one call and off again at once. Left on, it would make the
    // skulls and PvE completions below count as PvP matches.
    record("OnMissionComplete (PvP)", [&] {
        ServerRequest::SetPVP(true, KorvaneServer::GameType::UNDEFINED);
        facade->OnMissionComplete(nullptr, &reward, 1200, "PvpArena", true);
        ServerRequest::SetPVP(false, KorvaneServer::GameType::UNDEFINED);
    });
    record("OnMissionComplete (skulls)", [&] { facade->OnMissionComplete(&skulls, nullptr, 0, "Skulls", false); });
    record("OnMissionComplete (PvE)", [&] { facade->OnMissionComplete(nullptr, &reward, 0, "mission_1", true); });
    record("OnMarketingLevelEnd", [&] { facade->OnMarketingLevelEnd(KorvaneServer::GameData::MissionsDB::Get(2)); });
    record("OnHeroLevelUp", [&] { facade->OnHeroLevelUp(6, Armor::Juggernaut, true); });
    record("OnHandleAuthorizationResponse", [&] { facade->OnHandleAuthorizationResponse(); });
    record("OnSpecialOfferScreenOpen", [&] { AnalyticsHelper::OnSpecialOfferScreenOpen("starter"); });
    record("OnSpecialOfferBought", [&] { AnalyticsHelper::OnSpecialOfferBought("starter"); });
    // The time goes to two helpers, each with its own static copy, and a later report reads it
    // from there. The two expectations check the copies directly, as storing alone need not write
    // a line.
    record("StorePvPSearchTime", [&] {
        AnalyticsHelper::StorePvPSearchTime(14);
        EXPECT_EQ(ProductAnalyticsHelper::_PvPSearchTimeInSeconds, 14);
        EXPECT_EQ(ProgressAnalyticsHelper::_PvPSearchTimeInSeconds, 14);
    });
    record("OnUserReturns", [&] { facade->OnUserReturns(); });
    // The price is given once in the last cash slot and once in the first, so the file shows how
    // each currency is named.
    record("OnPurchaseSurvivalCooldown", [&] {
        facade->OnPurchaseSurvivalCooldown({0, 0, 0, 0, 6});
        facade->OnPurchaseSurvivalCooldown({6, 0, 0, 0, 0});
    });
    record("OnOffersSeen", [&] { AnalyticsHelper::OnOffersSeen({3, 1, 2}, 12); });
    // A booster with a known card, a doubled one and the id 0, which the table lacks, so the
    // duplicate and the unknown card are both on record.
    record("OnBoosterOpen", [&] { AnalyticsHelper::OnBoosterOpen({77, 78, 78, 0}); });
    record("OnTournamentOpen", [&] { AnalyticsHelper::OnTournamentOpen(tournament); });
    // The reward id 12 is the one of the 50-point step, and 60 points are enough for it. Its two
    // items in the rewards table are there for this report.
    record("OnTournamentRewardRecieved",
           [&] { AnalyticsHelper::OnTournamentRewardRecieved(tournament, entry, "individual", 12, 60); });
    record("AskForPhoneStatePermission", [&] {
        AnalyticsHelper::AskForPhoneStatePermission(true);
        AnalyticsHelper::AskForPhoneStatePermission(false);
    });
    // From here on come the one-shots of the signed-in account. They are recorded on fresh
    // preferences, so each flag is still unset unless an operation above has raised it.
    record("OnTutorialCompletePointReached", [&] { AnalyticsHelper::OnTutorialCompletePointReached(); });
    record("OnForgeUsed", [&] { AnalyticsHelper::OnForgeUsed(); });
    record("OnVexitesShown", [&] { AnalyticsHelper::OnVexitesShown(); });
    record("OnMateShown", [&] { AnalyticsHelper::OnMateShown(); });
    record("OnStarterPackShown", [&] { AnalyticsHelper::OnStarterPackShown(); });
    record("OnHawkOfferShown", [&] { AnalyticsHelper::OnHawkOfferShown(); });
    record("OnMission_1_02_complete", [&] { AnalyticsHelper::OnMission_1_02_complete(); });
    record("OnMission_1_03_complete", [&] { AnalyticsHelper::OnMission_1_03_complete(); });

    // Reset before the comparison, so that the setting does not leak into other tests even when
    // the texts differ.
    engine::SystemInfo::settings().operatingSystem.reset();
    const std::string goldenFile = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/services/facade_catalogue.txt";
    // Compared as one whole text, so a changed order counts as a difference just like a changed
    // value.
    if (actual != korv::test::ReadTextFile(goldenFile)) {
        std::filesystem::create_directories("golden-failures");
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before the failure is reported. It lies under the working directory, apart from
        // the golden file in the source tree, and the two can be compared directly.
        std::ofstream("golden-failures/facade_catalogue.txt") << actual;
        ADD_FAILURE() << "the events differ from " << goldenFile << "; this run's are in golden-failures/";
    }
}

}  // namespace
