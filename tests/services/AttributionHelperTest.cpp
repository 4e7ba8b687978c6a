// The attribution wrapper, read back from the event log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/AnalyticsTestSupport.h"

namespace {

using namespace analytics_test;
using korv::analytics::AnalyticsProviders;

using AttributionHelperTest = AnalyticsTest;

// The authorisation starts the service, so each purchase after it adds just a currencyCode call
// and its event. The start calls must not appear again for the second purchase.
TEST_F(AttributionHelperTest, TwoPurchasesStartTheServiceOnceAndWriteThePriceInTheDevicesFormat) {
    // The price text follows the device's decimal mark, so 4.99f is expected as "4,99" below. The
    // fixture's destructor clears the mark, which keeps it from reaching other tests.
    korv::DeviceCulture::SetDecimalMark(",");
    SignIn(7);
    AttributionHelper::OnHandleAuthorizationResponse();
    AttributionHelper::OnPurchase(Product("pack_1", "EUR"), 4.99f);
    AttributionHelper::OnPurchase(Product("pack_2", "EUR"), 10);
    std::vector<std::string> calls;
    for (const Json& line : Lines("attribution")) calls.push_back(line["call"]);
    // The whole sequence is compared because order counts: the customer id comes before start, and
    // the currency is set ahead of each event.
    EXPECT_EQ(calls, (std::vector<std::string>{"customerUserId", "start", "startMeasuring", "currencyCode", "event",
                                               "currencyCode", "event"}));
    EXPECT_EQ(Calls("attribution", "customerUserId")[0], (Json{{"userId", "7"}}));
    EXPECT_EQ(Calls("attribution", "start")[0], (Json{{"key", "none"}, {"appId", nullptr}}));
    // Revenue and quantity are strings, not numbers. Json is an ordered_json, so the order of the
    // keys is part of the comparison too.
    EXPECT_EQ(Calls("attribution", "event")[0],
              (Json{{"name", "af_purchase"},
                    {"values",
                     {{"af_content_id", "pack_1"}, {"af_currency", "EUR"}, {"af_revenue", "4,99"}, {"af_quantity", "1"}}}}));
}

TEST_F(AttributionHelperTest, AnEventBeforeTheFirstAuthorisationLeavesTheServiceWithoutCustomerId) {
    // With no account signed in, this event starts the service by itself. The authorisations that
    // follow find it started and send neither a customer id nor a second start.
    AttributionHelper::OnTutorialDeck();
    SignIn(7);
    AttributionHelper::OnHandleAuthorizationResponse();
    // Replaces account 7, so the next authorisation runs with a different id while _accountId
    // keeps "7".
    SignIn(8);
    AttributionHelper::OnHandleAuthorizationResponse();
    EXPECT_EQ(AttributionHelper::_accountId, "7") << "another account keeps the first id";
    EXPECT_TRUE(Calls("attribution", "customerUserId").empty());
    EXPECT_EQ(Calls("attribution", "start").size(), 1u);
}

TEST_F(AttributionHelperTest, EveryMilestoneIsItsAfEventWithItsValues) {
    AttributionHelper::OnLevelAchieved(4, AccountData::ArmorType::Scout);
    // The level name does not reach the log: this event's values hold the zero revenue alone.
    AttributionHelper::OnLevelEnd("4_01_temple", true);
    AttributionHelper::OnTutorialCompletePointReached();
    // The two numbers end up in the event's name, af_mission_complete_2_1, and not in its values.
    AttributionHelper::OnMissionComplete(2, 1);
    AttributionHelper::OnOfferShown("starter");
    // These milestones take no arguments, so plain function pointers can run them in a loop. Their
    // order here must match the expected names below.
    for (void (*milestone)() :
         {&AttributionHelper::OnMission_1_02_complete, &AttributionHelper::OnMission_1_03_complete,
          &AttributionHelper::OnBoosterOpen, &AttributionHelper::OnForgeComplete, &AttributionHelper::OnVexitesShown,
          &AttributionHelper::OnMateShown, &AttributionHelper::OnStarterPackShown, &AttributionHelper::OnHawkOfferShown,
          &AttributionHelper::OnDailyReward3, &AttributionHelper::OnDailyReward28, &AttributionHelper::OnPvpProgress,
          &AttributionHelper::OnShopCreditsVisit, &AttributionHelper::OnTutorialDeck,
          &AttributionHelper::OnTutorialTrait})
        milestone();
    const std::vector<Json> events = Calls("attribution", "event");
    EXPECT_EQ(EventNames("attribution"),
              (std::vector<std::string>{"af_level_achieved", "af_mission_complete", "af_tutorial_complete",
                                        "af_mission_complete_2_1", "af_offer_shown", "af_mission_1_2_complete",
                                        "af_mission_1_3_complete", "af_booster_opened", "af_forge_complete",
                                        "af_vexites_shown", "af_mate_offer_shown", "af_starter_pack_shown",
                                        "af_hawk_offer_shown", "af_daily_3", "af_daily_28", "af_pvp_progress",
                                        "af_shop_visit", "af_tutorial_deck", "af_tutorial_trait"}));
    EXPECT_EQ(events[0]["values"], (Json{{"af_level", "4"}, {"af_armortype", "Scout"}, {"af_revenue", "0"}}));
    EXPECT_EQ(events[2]["values"], (Json{{"af_tutorial_id", "point_reached"}, {"af_revenue", "0"}}));
    EXPECT_EQ(events[4]["values"], (Json{{"af_offer_name", "starter"}, {"af_revenue", "0"}}));
    // Samples events without details of their own, from index 1 to the last of the 19, index 18.
    // The streamed index tells which one failed.
    for (size_t i : {1u, 3u, 5u, 18u}) EXPECT_EQ(events[i]["values"], (Json{{"af_revenue", "0"}})) << i;
}

}  // namespace
