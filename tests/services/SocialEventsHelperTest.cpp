// The social network's app events wrapper, read back from the event log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/AnalyticsTestSupport.h"
#include "services/analytics/SocialEventsHelper.h"

namespace {

using namespace analytics_test;
using korv::analytics::AnalyticsProviders;

using SocialEventsHelperTest = AnalyticsTest;

// Sends purchase, level and tutorial reports before and after Init(), then compares the event log
// with the full lists expected. The purchase made before Init() is logged, while the level and
// tutorial reports made before it are dropped, not kept for later.
TEST_F(SocialEventsHelperTest, TutorialAndLevelReportsWaitForTheLibraryThePurchaseDoesNot) {
    SocialEventsHelper::OnPurchase(Product("pack_1", " eur"), 4.99f);
    SocialEventsHelper::OnLevelAchieved(3, AccountData::ArmorType::PowerArmor);
    SocialEventsHelper::OnTutorialComplete("Effort");
    AnalyticsProviders::Social().Init();
    SocialEventsHelper::OnTutorialComplete("Deck");
    SocialEventsHelper::OnTutorialComplete("Effort");
    SocialEventsHelper::OnLevelAchieved(3, AccountData::ArmorType::PowerArmor);
    // The currency " eur" is logged without its space and in capitals.
    EXPECT_EQ(Calls("social", "purchase"),
              std::vector<Json>{(Json{{"amount", 4.99}, {"currency", "EUR"}, {"parameters", {{"item", "pack_1"}}}})});
    // Three reports follow Init() but two events come back, in call order: the tutorial step
    // "Deck" leaves none.
    EXPECT_EQ(Calls("social", "appEvent"),
              (std::vector<Json>{
                  Json{{"name", "fb_mobile_tutorial_completion"}, {"parameters", {{"fb_content_id", "Effort"}}}},
                  Json{{"name", "fb_mobile_level_achieved"},
                       {"parameters", {{"fb_level", 3}, {"fb_armortype", "PowerArmor"}}}}}));
}

}  // namespace
