/*
 * Describes a revolving offer row and tells whether the offer suits a player. The row keeps its
 * limits as plain columns, and each check hands the columns it needs to EligibilityRules, so the
 * rules themselves are not repeated here. The checks are independent: none calls another, and a
 * caller that needs several must combine them. The table class finds an offer by its text id and
 * fetches its rewards by reward id.
 */
#include "data/economy/RevolverSuggestionsDB.h"

#include "core/TextUtils.h"
#include "data/economy/EligibilityRules.h"
#include "data/economy/OfferColumns.h"

namespace KorvaneServer::GameData {

// inappId shares protocol key 5 with discount: in a protocol table the later field wins.
const korv::ClassInfo& RevolverSuggestion::StaticClassInfo() {
    using D = RevolverSuggestion;
    // AddOfferColumns wraps the new builder, so its columns are registered before the ones listed
    // here, whose keys run from 6 to 17.
    static const korv::ClassInfo info =
        AddOfferColumns(korv::ClassBuilder<D, AbstractData>("RevolverSuggestion", "KorvaneServer.GameData.RevolverSuggestion"))
            .Field<&D::startDate>("startDate", 6, "start_date")
            .Field<&D::endDate>("endDate", 7, "end_date")
            .Field<&D::enabled>("enabled", 8, "enabled")
            .Field<&D::store>("store", 9, "store_id")
            .Field<&D::image>("image", 10, "image")
            .Field<&D::message>("message", 11, "message")
            .Field<&D::challengeFrom>("challengeFrom", 12, "challenge_from")
            .Field<&D::challengeTo>("challengeTo", 13, "challenge_to")
            .Field<&D::weight>("weight", 14, "weight")
            .Field<&D::cooldownMinutes>("cooldownMinutes", 15, "cooldown_minutes")
            .Field<&D::minUserGroup>("minUserGroup", 16, "min_user_group")
            .Field<&D::maxUserGroup>("maxUserGroup", 17, "max_user_group")
            .Build();
    return info;
}

// The dates are stored as text and parsed again at each call; nothing is cached, so a changed
// column shows at once.
std::optional<korv::DateTime> RevolverSuggestion::GetStartDate() const { return TryParseDateTime(startDate); }

std::optional<korv::DateTime> RevolverSuggestion::GetEndDate() const { return TryParseDateTime(endDate); }

std::optional<korv::DateTime> RevolverSuggestion::TryParseDateTime(const std::string& text) {
    return EligibilityRules::TryParseDateTime(text);
}

// Checks the stored texts themselves, start before end, and passes each column's name along with
// its text.
void RevolverSuggestion::Validate() const {
    EligibilityRules::CheckDateText(startDate, "start_date");
    EligibilityRules::CheckDateText(endDate, "end_date");
}

bool RevolverSuggestion::IsActiveByDateInterval() const {
    return EligibilityRules::IsActiveByDateInterval(startDate, endDate);
}

bool RevolverSuggestion::IsStoreMatches(Store userStore) const {
    return EligibilityRules::IsStoreMatches(store, userStore);
}

bool RevolverSuggestion::IsPayingUserGroupMatches(int32_t accountPurchasesCount) const {
    return EligibilityRules::IsPayingUserGroupMatches(minUserGroup, maxUserGroup, accountPurchasesCount);
}

// Passes the weight together with the window, so this one call covers both conditions.
bool RevolverSuggestion::IsActiveByChallengeIntervalAndWeight(const std::vector<int32_t>& completedChallenges) const {
    return EligibilityRules::IsActiveByChallengeIntervalAndWeight(challengeFrom, challengeTo, weight,
                                                                  completedChallenges);
}

// Scans the rows and ignores case, so "Pack_A" finds a row stored as "pack_a". If several ids
// differ only in case, the first row in table order is returned; null means no match.
const RevolverSuggestion* RevolverSuggestionsDB::TryGetByStrId(const std::string& strId) {
    for (const RevolverSuggestion* row : Iterator())
        if (korv::EqualsIgnoreCase(row->strId, strId)) return row;
    return nullptr;
}

RewardsDB::Group RevolverSuggestionsDB::TryGetRewards(const RevolverSuggestion& suggestion) {
    return RewardsDB::TryGetRewards(suggestion.rewardId);
}

}  // namespace KorvaneServer::GameData
