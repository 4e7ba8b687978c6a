/*
 * Forwards three game events to the social analytics provider as named events with small property
 * lists. The methods hold no state and can be called in any order; tutorial and level events are
 * dropped, not queued, when the provider is not initialized.
 */
#include "services/analytics/SocialEventsHelper.h"

#include "core/UtilitesCore.h"
#include "services/analytics/AnalyticsContext.h"
#include "services/analytics/AnalyticsProviders.h"

using korv::analytics::AnalyticsProperties;
using korv::analytics::AnalyticsProviders;

void SocialEventsHelper::OnPurchase(const korv::engine::Product& product, float price) {
    AnalyticsProviders::Social().LogPurchase(price, korv::analytics::CurrencyCode(product.metadata.isoCurrencyCode),
                                             AnalyticsProperties{{"item", product.id}});
}

void SocialEventsHelper::OnTutorialComplete(const std::string& tutorialId) {
    // Finishing an earlier tutorial sends nothing, so the completion event stands for the whole
    // tutorial chain and carries the last one's id.
    if (!UtilitesCore::IsTheLastTutorial(tutorialId) || !AnalyticsProviders::Social().IsInitialized()) return;
    AnalyticsProviders::Social().LogAppEvent("fb_mobile_tutorial_completion", std::nullopt,
                                             AnalyticsProperties{{"fb_content_id", tutorialId}});
}

void SocialEventsHelper::OnLevelAchieved(int32_t level, KorvaneServer::GameData::AccountData::ArmorType armorType) {
    if (!AnalyticsProviders::Social().IsInitialized()) return;
    AnalyticsProviders::Social().LogAppEvent(
        "fb_mobile_level_achieved", std::nullopt,
        AnalyticsProperties{{"fb_level", int64_t{level}}, {"fb_armortype", korv::EnumToString(armorType)}});
}
