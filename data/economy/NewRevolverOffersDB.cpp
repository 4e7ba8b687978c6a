/*
 * Describes the offer rows, answers the eligibility questions for a single row and finds rows by
 * text id. The row's tests pass its own fields to EligibilityRules, while the table's lookups scan
 * the rows on each call and keep no index. Neither lookup applies those tests, so a found offer
 * still has to be checked for the player.
 */
#include "data/economy/NewRevolverOffersDB.h"

#include "core/TextUtils.h"
#include "data/economy/EligibilityRules.h"
#include "data/economy/OfferColumns.h"

namespace KorvaneServer::GameData {

// inappId shares protocol key 5 with discount: in a protocol table the later field wins.
const korv::ClassInfo& NewRevolverOfferData::StaticClassInfo() {
    using D = NewRevolverOfferData;
    // AddOfferColumns supplies keys 1 to 5, so the row's own fields continue from 6. The builder
    // is a temporary that lasts only to the end of this statement, so the chain has to reach Build
    // within it.
    static const korv::ClassInfo info =
        AddOfferColumns(korv::ClassBuilder<D, AbstractData>("NewRevolverOfferData", "KorvaneServer.GameData.NewRevolverOfferData"))
            .Field<&D::enabled>("enabled", 6, "enabled")
            .Field<&D::store>("store", 7, "store_id")
            .Field<&D::image>("image", 8, "image")
            .Field<&D::message>("message", 9, "message")
            .Field<&D::challengeFrom>("challengeFrom", 10, "challenge_from")
            .Field<&D::challengeTo>("challengeTo", 11, "challenge_to")
            .Field<&D::minUserGroup>("minUserGroup", 12, "min_user_group")
            .Field<&D::maxUserGroup>("maxUserGroup", 13, "max_user_group")
            .Field<&D::weight>("weight", 14, "weight")
            .Build();
    return info;
}

bool NewRevolverOfferData::IsStoreMatches(Store userStore) const {
    // Covers the store alone; the enabled flag, the challenges and the paying group are separate
    // questions for the caller to combine.
    return EligibilityRules::IsStoreMatches(store, userStore);
}

bool NewRevolverOfferData::IsActiveByChallengeInterval(const std::vector<int32_t>& completedChallenges) const {
    return EligibilityRules::IsActiveByChallengeInterval(challengeFrom, challengeTo, completedChallenges);
}

bool NewRevolverOfferData::IsPayingUserGroupMatches(int32_t accountPurchasesCount) const {
    return EligibilityRules::IsPayingUserGroupMatches(minUserGroup, maxUserGroup, accountPurchasesCount);
}

const NewRevolverOfferData* NewRevolverOffersDB::TryGetByStrId(const std::string& strId) {
    // Ids that differ only in letter case count as equal, so of "Sale" and "sale" the earlier row
    // is returned for either spelling.
    for (const NewRevolverOfferData* row : Iterator())
        if (korv::EqualsIgnoreCase(row->strId, strId)) return row;
    return nullptr;
}

std::vector<const NewRevolverOfferData*> NewRevolverOffersDB::TryGetByPrefix(const std::string& prefix) {
    std::vector<const NewRevolverOfferData*> rows;
    for (const NewRevolverOfferData* row : Iterator())
        if (korv::StartsWithIgnoreCase(row->strId, prefix)) rows.push_back(row);
    return rows;
}

RewardsDB::Group NewRevolverOffersDB::TryGetRewards(const NewRevolverOfferData& offer) {
    return RewardsDB::TryGetRewards(offer.rewardId);
}

}  // namespace KorvaneServer::GameData
