#pragma once
// The variants of the shop's offers.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/economy/PriceType.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"
#include "data/tables/RewardType.h"

namespace KorvaneServer::GameData {

class OfferVariantItemData : public AbstractData {
public:
    // OfferVariantData id.
    int32_t offerId = 0;
    // Name of the variant.
    std::string offerName;
    // Reward group sold.
    int32_t rewardId = 0;
    int32_t price = 0;
    // Discount shown.
    int32_t discount = 0;
    PriceType priceType = PriceType::INAPP;
    std::string image;
    // In-app product when paid in real money.
    int32_t inappId = 0;
    // The two challenge ids of the challenge-interval rule.
    int32_t challengeFrom = 0;
    int32_t challengeTo = 0;
    // Display order.
    int32_t order = 0;
    // Chapter and mate that the purchase unlocks, 0 for none.
    int32_t chapterToUnlock = 0;
    int32_t mateToUnlock = 0;
    // Can be bought without opening the offer.
    bool buyWithoutOpen = false;
    // The kind of prize featured.
    RewardType mainFeature = RewardType::RandomCard;

    bool IsActiveByChallenge(const std::vector<int32_t>& completedChallenges) const;

    KORV_SERIALIZABLE(OfferVariantItemData)
};

class OfferVariantItemsDB : public AbstractDB<OfferVariantItemsDB, OfferVariantItemData> {
public:
    static constexpr std::string_view CLASS_NAME = "OfferVariantItemsDB";

    std::string GetTableName() override { return "offer_variant_items"; }
    int32_t GetVersion() override { return 1; }

    // The rows active by the challenge-interval rule, in table order.
    std::vector<const OfferVariantItemData*> GetAllActiveByChallenge(
        const std::vector<int32_t>& completedChallenges) const;
};

}  // namespace KorvaneServer::GameData
