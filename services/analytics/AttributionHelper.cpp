/*
 * Turns game moments into events of the attribution service, whose values are all texts. Event
 * methods go through TrackAttribution or call Init themselves, so the service is started before
 * its first event. Init and CheckUserAccount share two statics, the account id and the started
 * flag; the id reaches the service only if it is set when Init first runs.
 */
#include "services/analytics/AttributionHelper.h"

#include <utility>

#include "core/Numbers.h"
#include "services/analytics/AnalyticsContext.h"
#include "services/analytics/AnalyticsProviders.h"

namespace {

using AttributionValues = korv::Dictionary<std::string, std::string>;

korv::analytics::IAttributionService& AttributionService() { return korv::analytics::AnalyticsProviders::Attribution(); }

// Calling Init before each event costs one flag test after the first, and callers need not care
// about start order.
void TrackAttribution(const std::string& name, AttributionValues values) {
    AttributionHelper::Init();
    AttributionService().TrackEvent(name, values);
}

// An event whose only value is a revenue of "0".
void TrackMilestone(const std::string& name) { TrackAttribution(name, {{"af_revenue", "0"}}); }

}  // namespace

void AttributionHelper::Init() {
    if (_isInited) return;
    // The id is handed over before Start, so that the service knows the customer from its first
    // measurement. With no id yet, the service starts without one.
    if (!_accountId.empty()) AttributionService().SetCustomerUserId(_accountId);
    AttributionService().Start(korv::analytics::Setting("KORVANE_ATTRIBUTION_KEY"));
    AttributionService().StartMeasuring();
    _isInited = true;
}

bool AttributionHelper::CheckUserAccount(bool /*startMeasuring*/) {
    const auto* account = korv::analytics::SignedInAccount();
    // Only the first account counts: once the id is set, a later sign-in with another account
    // leaves it as it is. With nobody signed in and no id kept, the result is false.
    if (account && _accountId.empty()) {
        _accountId = korv::IntToString(account->id);
        Init();
    }
    return !_accountId.empty();
}

void AttributionHelper::OnHandleAuthorizationResponse() { CheckUserAccount(true); }

void AttributionHelper::OnPurchase(const korv::engine::Product& product, float price) {
    // Init is called here, not left to TrackAttribution, because the currency code must also
    // follow the start.
    Init();
    AttributionService().SetCurrencyCode(product.metadata.isoCurrencyCode);
    AttributionService().TrackEvent("af_purchase", AttributionValues{{"af_content_id", product.id},
                                               {"af_currency", product.metadata.isoCurrencyCode},
                                               {"af_revenue", korv::analytics::DeviceNumberText(price)},
                                               {"af_quantity", "1"}});
}

void AttributionHelper::OnLevelAchieved(int32_t level, ArmorType armorType) {
    TrackAttribution("af_level_achieved",
          {{"af_level", korv::IntToString(level)}, {"af_armortype", korv::EnumToString(armorType)}, {"af_revenue", "0"}});
}

void AttributionHelper::OnLevelEnd(const std::string& /*levelName*/, bool /*victory*/) {
    TrackMilestone("af_mission_complete");
}

void AttributionHelper::OnTutorialCompletePointReached() {
    TrackAttribution("af_tutorial_complete", {{"af_tutorial_id", "point_reached"}, {"af_revenue", "0"}});
}

// Chapter 1 and mission 2 give "af_mission_complete_1_2", a different event from the
// "af_mission_1_2_complete" of OnMission_1_02_complete.
void AttributionHelper::OnMissionComplete(int32_t chapter, int32_t missionIndex) {
    TrackMilestone("af_mission_complete_" + korv::IntToString(chapter) + "_" + korv::IntToString(missionIndex));
}

void AttributionHelper::OnMission_1_02_complete() { TrackMilestone("af_mission_1_2_complete"); }
void AttributionHelper::OnMission_1_03_complete() { TrackMilestone("af_mission_1_3_complete"); }
void AttributionHelper::OnBoosterOpen() { TrackMilestone("af_booster_opened"); }
void AttributionHelper::OnForgeComplete() { TrackMilestone("af_forge_complete"); }
void AttributionHelper::OnVexitesShown() { TrackMilestone("af_vexites_shown"); }
void AttributionHelper::OnMateShown() { TrackMilestone("af_mate_offer_shown"); }
void AttributionHelper::OnStarterPackShown() { TrackMilestone("af_starter_pack_shown"); }

void AttributionHelper::OnOfferShown(const std::string& offerId) {
    TrackAttribution("af_offer_shown", {{"af_offer_name", offerId}, {"af_revenue", "0"}});
}

void AttributionHelper::OnHawkOfferShown() { TrackMilestone("af_hawk_offer_shown"); }
void AttributionHelper::OnDailyReward3() { TrackMilestone("af_daily_3"); }
void AttributionHelper::OnDailyReward28() { TrackMilestone("af_daily_28"); }
void AttributionHelper::OnPvpProgress() { TrackMilestone("af_pvp_progress"); }
void AttributionHelper::OnShopCreditsVisit() { TrackMilestone("af_shop_visit"); }
void AttributionHelper::OnTutorialDeck() { TrackMilestone("af_tutorial_deck"); }
void AttributionHelper::OnTutorialTrait() { TrackMilestone("af_tutorial_trait"); }

// Both statics are cleared together, so the next event runs the whole start again. The providers'
// state has its own reset.
void AttributionHelper::ResetForTests() {
    _accountId.clear();
    _isInited = false;
}
