#pragma once
// The subscription offers, whose rewards come step by step.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class SubscriptionOfferData : public AbstractData {
public:
    bool IsEnabled = false;
    // Joint reward group of the offer.
    int32_t JointRewardId = 0;
    // A PriceType value.
    int32_t PriceType = 0;
    int32_t PriceValue = 0;
    int32_t OfferLifetimeMin = 0;
    // Wait between two steps, minutes.
    int32_t BetweenStepsTimeoutMin = 0;
    int32_t MinAccountLevel = 0;
    int32_t MaxAccountLevel = 0;
    // Challenge that must be completed, and one that must not be.
    int32_t RequiredChallenge = 0;
    int32_t UnacceptableChallenge = 0;
    // Window of the required challenge's completion date.
    korv::DateTime MinCompleteChallengeDate;
    korv::DateTime MaxCompleteChallengeDate;
    int32_t MinPvpLeague = 0;
    int32_t MaxPvpLeague = 0;
    // Paying-user groups.
    int32_t MinPaymentsGroup = 0;
    int32_t MaxPaymentsGroup = 0;
    korv::DateTime MinInstallDate;
    korv::DateTime MaxInstallDate;
    int32_t AbTestGroup = 0;
    std::string LocalizationHeaderKey;
    std::string LocalizationSubheaderKey;
    std::string LocalizationDescriptionKey;
    std::string BackgroundImageKey;
    // Discount shown.
    int32_t Discount = 0;
    bool IsRebuyable = false;

    KORV_SERIALIZABLE(SubscriptionOfferData)
};

class SubscriptionOffersDB : public AbstractDB<SubscriptionOffersDB, SubscriptionOfferData> {
public:
    static constexpr std::string_view CLASS_NAME = "SubscriptionOffersDB";

    std::string GetTableName() override { return "subscription_offers"; }
    int32_t GetVersion() override { return 1; }
};

}  // namespace KorvaneServer::GameData
