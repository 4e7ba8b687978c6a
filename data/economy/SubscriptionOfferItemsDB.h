#pragma once
// The reward of each step of the subscription offers.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class SubscriptionOfferItemData : public AbstractData {
public:
    // SubscriptionOfferData id.
    int32_t SubscriptionOfferId = 0;
    // Step, from 1.
    int32_t StepNumber = 0;
    // Reward group of the step.
    int32_t ItemRewardId = 0;

    KORV_SERIALIZABLE(SubscriptionOfferItemData)
};

class SubscriptionOfferItemsDB : public AbstractDB<SubscriptionOfferItemsDB, SubscriptionOfferItemData> {
public:
    static constexpr std::string_view CLASS_NAME = "SubscriptionOfferItemsDB";

    std::string GetTableName() override { return "subscription_offers_items"; }
    int32_t GetVersion() override { return 1; }

    // The offer's step rows indexed by step - 1, as long as the highest step; a
    // later row of a step replaces an earlier one and steps without a row hold
    // null; nullopt when the offer has no rows. A step below 1 throws
    // IndexOutOfRangeException, one above MAX_LAYOUT_NUMBER InvalidDataException.
    std::optional<std::vector<const SubscriptionOfferItemData*>> GetItemsOfSubscriptionOffer(int32_t subsofferId) const;
    // The highest step of the offer; an offer without rows throws InvalidOperationException.
    int32_t GetSubscriptionOfferStepsAmount(int32_t subsofferId) const;
};

}  // namespace KorvaneServer::GameData
