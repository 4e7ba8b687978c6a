/*
 * Describes the rows of offer variants and picks those open to a player by completed challenges.
 * The table asks each row in turn, and the row passes its two challenge ids to the shared interval
 * rule, so a change to that rule changes this list too.
 */
#include "data/economy/OfferVariantItemsDB.h"

#include "data/economy/EligibilityRules.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& OfferVariantItemData::StaticClassInfo() {
    using D = OfferVariantItemData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("OfferVariantItemData", "KorvaneServer.GameData.OfferVariantItemData")
            .Field<&D::offerId>("offerId", 1, "offer_id")
            .Field<&D::offerName>("offerName", 2, "offer_name")
            .Field<&D::rewardId>("rewardId", 3, "reward_id")
            .Field<&D::price>("price", 4, "price")
            .Field<&D::discount>("discount", 5, "discount")
            .Field<&D::priceType>("priceType", 6, "price_type")
            .Field<&D::image>("image", 7, "image")
            .Field<&D::inappId>("inappId", 8, "inapp_id")
            .Field<&D::challengeFrom>("challengeFrom", 9, "challenge_from")
            .Field<&D::challengeTo>("challengeTo", 10, "challenge_to")
            .Field<&D::order>("order", 11, "order")
            .Field<&D::chapterToUnlock>("chapterToUnlock", 12, "chapter_to_unlock")
            .Field<&D::mateToUnlock>("mateToUnlock", 13, "mate_to_unlock")
            .Field<&D::buyWithoutOpen>("buyWithoutOpen", 14, "buy_without_open")
            .Field<&D::mainFeature>("mainFeature", 15, "main_feature_type_id")
            .Build();
    return info;
}

bool OfferVariantItemData::IsActiveByChallenge(const std::vector<int32_t>& completedChallenges) const {
    // With 4 and 9, the variant appears once 4 is completed and disappears once 9 is; with 0 and 0
    // it is active for everyone.
    return EligibilityRules::IsActiveByChallengeInterval(challengeFrom, challengeTo, completedChallenges);
}

std::vector<const OfferVariantItemData*> OfferVariantItemsDB::GetAllActiveByChallenge(
    const std::vector<int32_t>& completedChallenges) const {
    std::vector<const OfferVariantItemData*> active;
    // Only the challenge interval filters here. The order field is not applied, so a caller that
    // displays the variants must sort them, and variants of different offers come back mixed in
    // one list, which is empty when none is active.
    for (const OfferVariantItemData* row : Iterator())
        if (row->IsActiveByChallenge(completedChallenges)) active.push_back(row);
    return active;
}

}  // namespace KorvaneServer::GameData
