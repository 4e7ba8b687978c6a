#pragma once
// The shop's offers that come in variants.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/economy/AdditionalMarker.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class OfferVariantData : public AbstractData {
public:
    std::string offerName;
    // Text keys of the header and the subheader.
    std::string headerLocalizationKey;
    std::string subheaderLocalizationKey;
    // 3D model shown with the offer.
    std::string modelName;
    // ShopSubCategoriesData id.
    int32_t subcategoryId = 0;
    std::string image;
    // The two challenge ids of the challenge-interval rule.
    int32_t challengeFrom = 0;
    int32_t challengeTo = 0;
    // Display order.
    int32_t order = 0;
    bool isShowModelInShop = false;
    // Purchase limit.
    int32_t limit = 0;
    AdditionalMarker additionalMarker = AdditionalMarker::NONE;

    bool IsActiveByChallenge(const std::vector<int32_t>& completedChallenges) const;

    KORV_SERIALIZABLE(OfferVariantData)
};

class OfferVariantsDB : public AbstractDB<OfferVariantsDB, OfferVariantData> {
public:
    static constexpr std::string_view CLASS_NAME = "OfferVariantsDB";

    std::string GetTableName() override { return "offer_variants"; }
    int32_t GetVersion() override { return 1; }

    // The rows active by the challenge-interval rule, in table order.
    std::vector<const OfferVariantData*> GetAllActiveByChallenge(const std::vector<int32_t>& completedChallenges) const;
};

}  // namespace KorvaneServer::GameData
