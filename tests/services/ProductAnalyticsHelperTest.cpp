// The first product-analytics wrapper, read back from the event log: its start,
// identity and properties, the gate, bought credits, once-keys, social shares,
// battle events, and revenue against a loopback conversion service.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/mission/QuestEventManager.h"
#include "services/AnalyticsTestSupport.h"
#include "support/LoopbackServer.h"
#include "support/ScopedEnv.h"

namespace {

using namespace analytics_test;
using Priority = ProductAnalyticsHelper::EventPriority;
using PlayerRating = AccountData::PlayerRating;

using ScopedSetting = korv::test::ScopedEnv;

// Tests call the wrapper's static methods and then read the event log file back, so they check
// what was really written and not the calls made. Conversions need frames and real time, which
// UntilRevenueOrError gives them.
class ProductAnalyticsHelperTest : public AnalyticsTest {
protected:
    ProductAnalyticsHelper& Helper() { return *ProductAnalyticsHelper::Instance(); }
    // Analytics on and every priority let through.
    void OpenGate() {
        // Both settings are needed: the analytics flag alone lets high, middle and low events
        // through, but tutorial events also want tutorialLogEnabled.
        ServerRequest::isAnalyticsEnabled = true;
        GameParameters::tutorialLogEnabled = 1;
    }
    std::vector<Json> Revenues() const { return Calls("product", "revenue"); }
    // Runs frames until the routine of a conversion has ended (at most about two seconds).
    void UntilRevenueOrError() {
        // Each round runs one frame, to move the routine on, and sleeps 10 ms, to give the
        // loopback service real time to answer; 200 rounds are two seconds. A revenue or
        // conversion error already there ends the wait at once, so a test that waits more than
        // once must clear the log in between.
        for (int i = 0; i < 200 && Revenues().empty() && !log.Contains(LogLevel::Error, "currency conversion"); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // Keeps a key set in the surrounding environment out of the tests; the one test that wants a
    // key sets its own over this.
    ScopedSetting noKey{"KORVANE_PRODUCT_ANALYTICS_KEY", nullptr};
};

TEST_F(ProductAnalyticsHelperTest, CreationStartsTheServiceWithSessionTrackingAndItsLogWithoutWritingTheKey) {
    // Set before the first Instance() call, since creating the helper is what starts the service.
    ScopedSetting key("KORVANE_PRODUCT_ANALYTICS_KEY", "0123456789abcdef0123456789abcdef");
    ProductAnalyticsHelper::Instance();
    // The second call must return the same helper without writing another start line.
    ProductAnalyticsHelper::Instance();
    const std::vector<Json> lines = Lines("product");
    ASSERT_EQ(lines.size(), 1u) << "started once";
    // The line is compared as text, so the order of its fields counts too. The key appears only as
    // the word "set".
    EXPECT_EQ(lines[0].dump(), R"({"time":1704067200000,"service":"product","call":"start",)"
                               R"("args":{"key":"set","sessionTracking":true,"diagnosticLog":true}})");
    // The raw file is searched as well, because the key could stand in a line or field the parsed
    // check does not look at.
    EXPECT_EQ(korv::test::ReadTextFile(persistent.File(kLog)).find("0123456789abcdef"), std::string::npos);
}

TEST_F(ProductAnalyticsHelperTest, TheGateLetsEachPriorityThroughAsTheAnalyticsFlagAndParametersSay) {
    struct Case {
        bool enabled;
        int basicForNonTarget;
        int tutorialLog;
        bool high, middle, low, tutorial;
    };
    // In these rows high passes always, low follows the analytics flag, tutorial needs the flag
    // and tutorialLog together, and middle passes with the flag on or with basicForNonTarget at 0.
    // So {false, 0, 1} still lets middle through, while {false, 1, 1} leaves only high.
    const Case cases[] = {
        {true, 1, 0, true, true, true, false},   {true, 1, 1, true, true, true, true},
        {true, 0, 1, true, true, true, true},    {false, 1, 1, true, false, false, false},
        {false, 0, 0, true, true, false, false}, {false, 0, 1, true, true, false, false},
    };
    for (const Case& c : cases) {
        ServerRequest::isAnalyticsEnabled = c.enabled;
        GameParameters::analyticsAllowBasicEventsForNonTarget = c.basicForNonTarget;
        GameParameters::tutorialLogEnabled = c.tutorialLog;
        // Names the row in a failure message by its three inputs, for example "101" for enabled,
        // 0, 1.
        const std::string name = std::to_string(c.enabled) + std::to_string(c.basicForNonTarget) +
                                 std::to_string(c.tutorialLog);
        EXPECT_EQ(ProductAnalyticsHelper::IsEventAvailable(Priority::High), c.high) << name;
        EXPECT_EQ(ProductAnalyticsHelper::IsEventAvailable(Priority::Middle), c.middle) << name;
        EXPECT_EQ(ProductAnalyticsHelper::IsEventAvailable(Priority::Low), c.low) << name;
        EXPECT_EQ(ProductAnalyticsHelper::IsEventAvailable(Priority::Tutorial), c.tutorial) << name;
    }
    // The same rule seen through LogEvent: with the flag off the low event leaves no line at all,
    // and the high one is written.
    ServerRequest::isAnalyticsEnabled = false;
    ProductAnalyticsHelper::LogEvent("Hidden", Priority::Low);
    ProductAnalyticsHelper::LogEvent("Shown", "a", int64_t{1}, Priority::High);
    EXPECT_EQ(EventNames("product"), std::vector<std::string>{"Shown"});
}

TEST_F(ProductAnalyticsHelperTest, TheFirstAuthorisationSetsTheIdentityAndEveryPropertyOnceAProcess) {
    SignIn(7).canSaveCards = true;
    ProductAnalyticsHelper::OnHandleAuthorizationResponse();
    // The identity is set once a process: signing in as 8 still counts as having an account, but
    // neither writes a second userId nor changes accountId.
    SignIn(8);
    EXPECT_TRUE(ProductAnalyticsHelper::CheckUserAccount());
    EXPECT_EQ(ProductAnalyticsHelper::accountId, "7") << "another account keeps the first id";
    EXPECT_EQ(Calls("product", "userId"), (std::vector<Json>{Json{{"userId", "7"}}}));
    // The cohort day goes through userPropertyOnce and not userProperty, so it is missing from the
    // list of names below.
    EXPECT_EQ(Calls("product", "userPropertyOnce"),
              (std::vector<Json>{Json{{"name", "cohort_day"}, {"value", "2023-12-24"}}}));
    std::vector<std::string> names;
    for (const Json& property : Calls("product", "userProperty")) names.push_back(property["name"]);
    // The order is part of the check, because the values further down are picked by their index in
    // this list.
    EXPECT_EQ(names, (std::vector<std::string>{"count_purchases", "level", "pvp_league", "pve_progress",
                                               "sm_progress", "pvp_matches", "pve_matches", "sm_matches",
                                               "network_type", "ab_test_group", "build_version", "can_save_cards"}));
    const std::vector<Json> values = Calls("product", "userProperty");
    // Index 1 is "level" in the list above; the others are 3 "pve_progress", 8 "network_type", 9
    // "ab_test_group" and 11 "can_save_cards".
    EXPECT_EQ(values[1]["value"], 5) << "the highest armour level";
    EXPECT_EQ(values[3]["value"], "mission_1");
    EXPECT_EQ(values[8]["value"], "NotChecked");
    EXPECT_EQ(values[9]["value"], 3) << "id 7 mod 4";
    EXPECT_EQ(values[11]["value"], true);
}

TEST_F(ProductAnalyticsHelperTest, RatingChangesRefreshTheirProperties) {
    SignIn();
    const std::pair<PlayerRating, std::vector<std::string>> cases[] = {
        {PlayerRating::SurvivalMatches, {"sm_matches"}},
        {PlayerRating::SurvivalMaxWave, {"sm_progress"}},
        {PlayerRating::PvPMatches, {"pvp_matches", "pvp_league"}},
        {PlayerRating::PvEMatches, {"pve_matches", "pve_progress"}},
        {PlayerRating::Skulls, {}},
    };
    // The log only grows, so the properties from index seen onwards are those the latest rating
    // change wrote. Skulls must add none.
    size_t seen = 0;
    for (const auto& [rating, expected] : cases) {
        ProductAnalyticsHelper::OnAccountRatingChange(rating);
        const std::vector<Json> properties = Calls("product", "userProperty");
        std::vector<std::string> names;
        for (size_t i = seen; i < properties.size(); ++i) names.push_back(properties[i]["name"]);
        seen = properties.size();
        EXPECT_EQ(names, expected) << korv::EnumToString(rating);
    }
}

TEST_F(ProductAnalyticsHelperTest, OnlySpendingOfBoughtCreditsIsReportedUntilTheBoughtAmountIsUsedUp) {
    OpenGate();
    // With a bought amount of 0 a spend counts as earned credits and sends nothing.
    ProductAnalyticsHelper::OnCreditsSpend(30, "UpgradeCards");
    EXPECT_TRUE(EventNames("product").empty()) << "nothing bought yet";
    ProductAnalyticsHelper::OnAccountBoughtCash({100, 0, 0, 0, 0}, true);
    EXPECT_EQ(ProductAnalyticsHelper::GetBoughtCredits(), 0) << "a test purchase does not count";
    ProductAnalyticsHelper::OnAccountBoughtCash({100, 0, 0, 0, 0}, false);
    // From 100 bought, the first 60 leave 40. The second 60 is more than that, yet is reported
    // whole and takes the amount to 0, not to -20. The last 10 finds nothing left and is not
    // reported.
    for (int32_t spend : {60, 60, 10}) ProductAnalyticsHelper::OnCreditsSpend(spend, "UpgradeCards");
    const std::vector<Json> spends = Calls("product", "event");
    ASSERT_EQ(spends.size(), 2u);
    EXPECT_EQ(spends[0], (Json{{"name", "Credits_Spend"}, {"properties", {{"credits", 60}, {"item", "UpgradeCards"}}}}));
    EXPECT_EQ(spends[1]["properties"]["credits"], 60);
    EXPECT_EQ(ProductAnalyticsHelper::GetBoughtCredits(), 0);
}

TEST_F(ProductAnalyticsHelperTest, AChargeNamesItsOperationAndAConversionItsFirstCurrency) {
    OpenGate();
    using Op = ProductAnalyticsHelper::CashOperationType;
    // Stored high enough that no charge below is held back for want of bought credits; each
    // missing event is then due to the charge itself.
    ProductAnalyticsHelper::StoreBoughtCredits(1000);
    // A charge without an operation sends no event.
    ProductAnalyticsHelper::OnAccountChargeCash({10, 0, 0, 0, 0}, std::nullopt);
    // The first slot holds the credits. This charge takes none, so it sends nothing although its
    // operation is known; the same operation with 10 credits does send.
    ProductAnalyticsHelper::OnAccountChargeCash({0, 5, 0, 0, 0}, Op::UpgradeCards);
    ProductAnalyticsHelper::OnAccountChargeCash({10, 0, 0, 0, 0}, Op::UpgradeCards);
    // Slots 2 and 3 are both set and one event follows, named craft_runes after slot 3; slot 2
    // alone, in the next charge, gives energy. The last conversion, with only slot 1 set, sends no
    // event, so six charges end in three items.
    ProductAnalyticsHelper::OnAccountChargeCash({10, 0, 1, 2, 0}, Op::ConvertCash);
    ProductAnalyticsHelper::OnAccountChargeCash({10, 0, 1, 0, 0}, Op::ConvertCash);
    ProductAnalyticsHelper::OnAccountChargeCash({10, 7, 0, 0, 0}, Op::ConvertCash);
    std::vector<std::string> items;
    for (const Json& event : Calls("product", "event")) items.push_back(event["properties"]["item"]);
    EXPECT_EQ(items, (std::vector<std::string>{"UpgradeCards", "craft_runes", "energy"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown cash operation!"));
}

TEST_F(ProductAnalyticsHelperTest, TutorialMessagesGoOnceAndTheirKeysAreSetEvenWhenTheGateHoldsThemBack) {
    // A scene that is neither the lobby nor the first battle, as both treat tutorial messages
    // differently further down.
    LoadScene("Other");
    ServerRequest::isAnalyticsEnabled = true;
    GameParameters::tutorialLogEnabled = 0;
    // The gate is shut for tutorial events here, but the once-key is written all the same, so the
    // repeat after OpenGate() finds it and sends nothing.
    ProductAnalyticsHelper::OnTutorialMessage(false, "Deck", 0);
    OpenGate();
    ProductAnalyticsHelper::OnTutorialMessage(false, "Deck", 0);
    EXPECT_TRUE(EventNames("product").empty()) << "a gated event never comes later";
    // The key is built from the name, the progress and the end flag, so the same step's
    // continuation and end are remembered apart.
    EXPECT_EQ(preferences.GetInt("tutor_Deck_0_False"), 1);
    ProductAnalyticsHelper::OnTutorialMessage(false, "Deck", 1);
    ProductAnalyticsHelper::OnTutorialMessage(true, "Deck", 1);
    LoadScene("Lobby");
    // In the lobby the continuation is dropped and the end is sent.
    ProductAnalyticsHelper::OnTutorialMessage(false, "Deck", 2);
    ProductAnalyticsHelper::OnTutorialMessage(true, "Deck", 2);
    LoadScene("0_01_jungle");
    // In the first battle's scene this wrapper does not send even the end, so the count below
    // stays at three.
    ProductAnalyticsHelper::OnTutorialMessage(true, "Deck", 3);
    const std::vector<Json> events = Calls("product", "event");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], (Json{{"name", "Tutor_Continue"}, {"properties", {{"name", "Deck"}, {"progress", 1}}}}));
    EXPECT_EQ(events[1], (Json{{"name", "Tutor_End"}, {"properties", {{"name", "Deck"}}}}));
    EXPECT_EQ(events[2]["name"], "Tutor_End") << "the lobby skips only continuations";
}

TEST_F(ProductAnalyticsHelperTest, TheIntroStopRoundsItsPercentHalvesToEven) {
    ServerRequest::isAnalyticsEnabled = true;
    // 37.5 and 62.5 percent go to the even neighbours, 38 and 62. Both inputs are exact in binary,
    // so these are true halves; rounding halves up would give 63 for the second.
    ProductAnalyticsHelper::OnIntroAction(false, 0.375f, "");
    ProductAnalyticsHelper::OnIntroAction(false, 0.625f, "");
    ProductAnalyticsHelper::OnIntroAction(true, 0, "");
    // A text in the last argument makes it an error event, even with the flag that otherwise means
    // play.
    ProductAnalyticsHelper::OnIntroAction(true, 0, "no decoder");
    const std::vector<Json> events = Calls("product", "event");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["properties"]["percent"], 38);
    EXPECT_EQ(events[1]["properties"]["percent"], 62);
    EXPECT_EQ(events[2], (Json{{"name", "Intro_Play"}}));
    EXPECT_EQ(events[3], (Json{{"name", "Intro_Error"}, {"properties", {{"error", "no decoder"}}}}));
}

TEST_F(ProductAnalyticsHelperTest, ASocialShareIsSentAfterAuthorisationOrRegainedFocusAndClearedEitherWay) {
    ServerRequest::isAnalyticsEnabled = false;
    // A press on Discord is not remembered as a share, so no key appears.
    ProductAnalyticsHelper::OnSocialButtonPress(SocialNetworks::Discord);
    EXPECT_FALSE(preferences.HasKey("Social_Share"));
    ProductAnalyticsHelper::OnSocialButtonPress(SocialNetworks::Twitter);
    ProductAnalyticsHelper::OnHandleAuthorizationResponse();
    // The default "x" tells an emptied key, which reads "", from one that was never written.
    EXPECT_EQ(preferences.GetString("Social_Share", "x"), "") << "cleared though the gate held it back";
    EXPECT_TRUE(EventNames("product").empty());
    ServerRequest::isAnalyticsEnabled = true;
    ProductAnalyticsHelper::OnSocialButtonPress(SocialNetworks::VK);
    // The helper has to exist in the world before the focus call, which is what makes it look for
    // a waiting share.
    ProductAnalyticsHelper::Instance();
    shell.world.ApplicationFocus(true);
    EXPECT_EQ(Calls("product", "event"),
              std::vector<Json>{(Json{{"name", "Social_Share"}, {"properties", {{"type", "vk"}}}})});
}

TEST_F(ProductAnalyticsHelperTest, BattleEventsNameTheSquadTheMissionAndTheResult) {
    OpenGate();
    AccountData& account = SignIn();
    account.selectedArmor = AccountData::ArmorType::Juggernaut;
    ProductAnalyticsHelper::OnMissionStart(PlayerRating::PvEMatches, "mission_1", nullptr);
    // Only one mate is chosen, so the second is written as "None" with level 0 instead of being
    // left out.
    account.selectedMates = {AccountData::PlayerUnits::Mate1};
    ProductAnalyticsHelper::Reward reward;
    reward.completedChallenges = std::vector<int32_t>{3, 4};
    KorvaneServer::QuestEvents::QuestEventManager script(nullptr, nullptr);
    // With Random at 450 the survival map is named "3", and the challenges {3, 4} in the reward
    // give wave number 3.
    script.AddGlobalParameter("Random", 450);
    ProductAnalyticsHelper::OnMissionComplete(PlayerRating::SurvivalMatches, "arena", true, &reward, &script);
    // A completion without reward and script must still be sent, with the result taken from the
    // flag.
    ProductAnalyticsHelper::OnMissionComplete(PlayerRating::PvEMatches, "mission_1", false, nullptr, nullptr);
    const std::vector<Json> events = Calls("product", "event");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], (Json{{"name", "PVE_Start"},
                               {"properties", {{"armour", "Juggernaut"}, {"level_name", "mission_1"}}}}))
        << "no mates list: no mate keys";
    EXPECT_EQ(events[1], (Json{{"name", "SM_Complete"},
                               {"properties",
                                {{"armour", "Juggernaut"}, {"mate1", "Mate1"}, {"mate1level", 4}, {"mate2", "None"},
                                 {"mate2level", 0}, {"map_name", "3"}, {"wave_num", 3}}}}));
    EXPECT_EQ(events[2]["name"], "PVE_Complete");
    EXPECT_EQ(events[2]["properties"]["result"], false);
}

TEST_F(ProductAnalyticsHelperTest, APvPStartIsTheMatchmakingDoneWithItsSearchTime) {
    OpenGate();
    SignIn();
    KorvaneServer::BattleSession::SetPVP(true, KorvaneServer::GameType::PVP_DUEL);
    // Stored before the start, whose event carries it as matchmaking_time.
    ProductAnalyticsHelper::StorePvPSearchTime(42);
    ProductAnalyticsHelper::OnMissionStart(PlayerRating::PvPMatches, "duel", nullptr);
    ProductAnalyticsHelper::Reward reward;
    // In PvP the rating change decides the result: the flag passed below says lost, but a change
    // of 1 reports a win.
    reward.ratingChange = 1;
    ProductAnalyticsHelper::OnMissionComplete(PlayerRating::PvPMatches, "duel", false, &reward, nullptr);
    const std::vector<Json> events = Calls("product", "event");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "PVP_matchmaking_done");
    EXPECT_EQ(events[0]["properties"]["matchmaking_time"], 42);
    EXPECT_EQ(events[1]["properties"]["result"], true) << "a reward with a rating change of at least 1";
}

TEST_F(ProductAnalyticsHelperTest, ADoubledCardOverwritesTheCraftedCardInPlace) {
    OpenGate();
    // The craft and save fills build up one shared set of parameters. Doubling changes card_id
    // from 11 to 12 where it stands, keeps the rest, and adds double_count at the end.
    ProductAnalyticsHelper::FillCommonCraftParameters(11, ProductAnalyticsHelper::Rarity::Epic, 90);
    ProductAnalyticsHelper::FillCommonSaveParameters(2, 30, 5);
    ProductAnalyticsHelper::OnCardDoubled(12, 3);
    EXPECT_EQ(Calls("product", "event").back()["properties"],
              (Json{{"card_id", 12}, {"card_rarity", "Epic"}, {"craft_time_secs", "90"}, {"iteration", 2},
                    {"save_cost", 30}, {"total_runes", 5}, {"double_count", 3}}));
}

// ---- revenue ----

class ProductRevenueTest : public ProductAnalyticsHelperTest {
protected:
    // The count of 2 is what the count_purchases refresh after each purchase is expected to write.
    ProductRevenueTest() { SignIn().paymentsCount = 2; }
    korv::test::LoopbackServer server;
    // Declared after the server, whose address it needs when it is built.
    ScopedSetting address{"KORVANE_CURRENCY_CONVERTER_URL", server.Url("/").c_str()};
};

TEST_F(ProductRevenueTest, APurchaseInDollarsIsReportedAtOnceRoundedToCentsHalvesToEven) {
    // The currency code is trimmed and compared without regard to case, so " usd " needs no
    // conversion. 0.375 is 37.5 cents and goes to 38, 0.625 is 62.5 and goes to 62.
    for (float price : {0.99f, 0.375f, 0.625f}) ProductAnalyticsHelper::OnPurchase(Product("pack_1", " usd "), price);
    const std::vector<Json> revenues = Revenues();
    ASSERT_EQ(revenues.size(), 3u);
    EXPECT_EQ(revenues[0], (Json{{"productId", "pack_1"}, {"quantity", 1}, {"price", 0.99}}));
    EXPECT_EQ(revenues[1]["price"], 0.38);
    EXPECT_EQ(revenues[2]["price"], 0.62);
    EXPECT_EQ(server.RequestCount("/api/v7/convert"), 0) << "no request for dollars";
    EXPECT_EQ(Calls("product", "userProperty").back(), (Json{{"name", "count_purchases"}, {"value", 2}}));
}

TEST_F(ProductRevenueTest, AnotherCurrencyIsConvertedAtTheServicesRateWhateverTheDevicesNumberFormat) {
    // With a decimal comma on the device, reading "0.0137" by the device's format would go wrong.
    // The rate must be read with a point: 100 x 0.0137 is 1.37.
    korv::DeviceCulture::SetDecimalMark(",");
    GameParametersStr::currencyConverterAPIKey = "0123456789abcdef0123";
    server.Serve("/api/v7/convert", Text(R"({"EUR_USD":"0.0137"})"));
    ProductAnalyticsHelper::OnPurchase(Product("pack_2", "eur"), 100.0f);
    UntilRevenueOrError();
    EXPECT_EQ(server.LastTarget("/api/v7/convert"), "/api/v7/convert?q=EUR_USD&compact=ultra&apiKey=0123456789abcdef0123");
    EXPECT_EQ(Revenues(), std::vector<Json>{(Json{{"productId", "pack_2"}, {"quantity", 1}, {"price", 1.37}})});
    // The key has to be in the request, as checked above, but must not reach the event log.
    EXPECT_EQ(korv::test::ReadTextFile(persistent.File(kLog)).find("0123456789abcdef0123"), std::string::npos);
}

TEST_F(ProductRevenueTest, AFailedConversionLogsWhyRefreshesThePurchasesAndReportsNoRevenue) {
    struct Case {
        const char* answer;  // null: the service answers 404
        const char* error;
    };
    // Each row fails one step later than the one before: no answer, an answer without the wanted
    // pair, a rate that is not a number, and a rate that would make the price 0. "1,2" must not
    // pass as 1 or 12.
    const Case cases[] = {
        {nullptr, "currency conversion failed: HTTP error 404"},
        {R"({"GBP_USD":"1.2"})", "currency conversion failed: the answer has no rate for EUR_USD"},
        {R"({"EUR_USD":"1,2"})", "currency conversion failed: the rate for EUR_USD is not a number"},
        {R"({"EUR_USD":"0"})", "currency conversion failed: the rate 0 is not above 0"},
    };
    for (const Case& c : cases) {
        korv::test::LoopbackServer service;
        // Replaces the fixture's address for this round. It has no slash at the end while the
        // fixture's has one, and both must lead to the same request path.
        ScopedSetting at("KORVANE_CURRENCY_CONVERTER_URL", service.Url("").c_str());
        if (c.answer) service.Serve("/api/v7/convert", Text(c.answer));
        // An error left from the round before would end the wait below at once and could satisfy
        // the check in place of this round's own.
        log.Clear();
        const size_t refreshes = Calls("product", "userProperty").size();
        ProductAnalyticsHelper::OnPurchase(Product("pack_3", "EUR"), 4.99f);
        UntilRevenueOrError();
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.error;
        // A failed conversion still refreshes count_purchases, exactly once, since the purchase
        // itself took place.
        EXPECT_EQ(Calls("product", "userProperty").size(), refreshes + 1) << c.error;
    }
    EXPECT_TRUE(Revenues().empty());
}

TEST_F(ProductRevenueTest, WithoutTheServicesAddressAConversionFailsAtOnce) {
    ScopedSetting none("KORVANE_CURRENCY_CONVERTER_URL", nullptr);
    // No frames are run before the checks: without an address the error must be logged inside the
    // call.
    ProductAnalyticsHelper::OnPurchase(Product("pack_4", "EUR"), 4.99f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "currency conversion: no service address"));
    EXPECT_TRUE(Revenues().empty());
}

}  // namespace
