/*
 * Ties the offer rows to their table columns and picks the ones that a player's completed
 * challenges open. The list query walks the whole table and asks each row, and the row hands its
 * own two challenge ids to EligibilityRules for the decision. Nothing is cached, so the query
 * costs one pass over the table per call.
 */
#include "data/economy/OfferVariantsDB.h"

#include "data/economy/EligibilityRules.h"

namespace KorvaneServer::GameData {

// The number is the field's protocol key and the last string its table column, which may differ
// from the member: subcategoryId is filled from shop_category_id.
const korv::ClassInfo& OfferVariantData::StaticClassInfo() {
    using D = OfferVariantData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("OfferVariantData", "KorvaneServer.GameData.OfferVariantData")
            .Field<&D::offerName>("offerName", 1, "offer_name")
            .Field<&D::headerLocalizationKey>("headerLocalizationKey", 2, "header_loc_key")
            .Field<&D::subheaderLocalizationKey>("subheaderLocalizationKey", 3, "subheader_loc_key")
            .Field<&D::modelName>("modelName", 4, "model_name")
            .Field<&D::subcategoryId>("subcategoryId", 5, "shop_category_id")
            .Field<&D::image>("image", 6, "image")
            .Field<&D::challengeFrom>("challengeFrom", 7, "challenge_from")
            .Field<&D::challengeTo>("challengeTo", 8, "challenge_to")
            .Field<&D::order>("order", 9, "order")
            .Field<&D::isShowModelInShop>("isShowModelInShop", 10, "show_model_in_shop")
            .Field<&D::limit>("limit", 11, "limit")
            .Field<&D::additionalMarker>("additionalMarker", 12, "additionalMarker")
            .Build();
    return info;
}

bool OfferVariantData::IsActiveByChallenge(const std::vector<int32_t>& completedChallenges) const {
    return EligibilityRules::IsActiveByChallengeInterval(challengeFrom, challengeTo, completedChallenges);
}

std::vector<const OfferVariantData*> OfferVariantsDB::GetAllActiveByChallenge(
    const std::vector<int32_t>& completedChallenges) const {
    // Collects the table's own row pointers, not copies; with no match the vector stays empty.
    std::vector<const OfferVariantData*> active;
    for (const OfferVariantData* row : Iterator())
        if (row->IsActiveByChallenge(completedChallenges)) active.push_back(row);
    return active;
}

}  // namespace KorvaneServer::GameData
