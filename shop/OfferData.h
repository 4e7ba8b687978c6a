#pragma once
// What the lobby sells as an offer: OfferData is one purchasable variant (what
// it grants, how it is paid, its price text and discount, what buying it
// unlocks); OfferVariantsData is one store item grouping the variants of an
// offer row, or wrapping a single personal offer. Plain records: a new one has
// every field zero, false or empty (so an OfferData is priced INAPP with no
// discount until set). The store's item list owns them; screens keep shared
// references and never copy them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/economy/AdditionalMarker.h"
#include "data/economy/ICategoryModel.h"
#include "data/economy/PriceType.h"
#include "data/economy/SuggestionState.h"
#include "data/tables/RewardType.h"

namespace KorvaneServer::GameData {
class RewardsForBuysData;
class ShopSubCategoriesData;
}  // namespace KorvaneServer::GameData

class OfferData {
public:
    int32_t Id = 0;            // the offer_variant_items row; -1 for a personal offer's
    std::string OfferName;     // name key; empty for a personal offer
    int32_t RewardId = 0;      // the reward group granted
    std::string Price;         // whole amount in digits (in-game), or the store's price text (personal offer)
    int32_t Discount = 0;      // 1 to 99: that much off; other non-zero values: a profit marker
    KorvaneServer::GameData::PriceType PriceType = KorvaneServer::GameData::PriceType::INAPP;
    int32_t ProductID = 0;     // the in-app row of an INAPP offer
    std::string ImageName;
    int32_t ChapterToUnlock = 0;  // non-zero: buying unlocks the add-on campaign
    bool BuyWithoutOpen = false;
    KorvaneServer::GameData::RewardType MainFeature = KorvaneServer::GameData::RewardType::RandomCard;
    const KorvaneServer::GameData::RewardsForBuysData* RewardForBuy = nullptr;
    KorvaneServer::GameData::SuggestionState::SuggestionType OfferType =
        KorvaneServer::GameData::SuggestionState::SuggestionType::SpecialOffer;
};

class OfferVariantsData {
public:
    int32_t Id = 0;                // the offer_variants row; -1 for a personal offer's wrapper
    bool IsSpecialOffer = false;   // exactly one variant
    std::vector<std::shared_ptr<OfferData>> OfferVariants;  // in display order
    std::string HeaderLocKey;
    std::string ModelName;         // a 3D model's name, or a card id in digits
    std::string ImageName;
    const KorvaneServer::GameData::ShopSubCategoriesData* SubCategory = nullptr;
    const KorvaneServer::GameData::ICategoryModel* Category = nullptr;
    int32_t Order = 0;
    bool BuyWithoutOpen = false;
    int32_t MateToUnlock = 0;
    int32_t ChapterToUnlock = 0;
    bool ShowModelInShop = false;
    int32_t Limit = 0;             // 0 shows no limit
    int32_t AlreadyBuyedTimes = 0;
    KorvaneServer::GameData::AdditionalMarker AdditionalMarker = KorvaneServer::GameData::AdditionalMarker::NONE;
    std::string TechName;          // a personal offer's string id
    const KorvaneServer::GameData::RewardsForBuysData* RewardsForBuy = nullptr;
};
