#include "data/economy/SuggestionsDB.h"

#include "core/TextUtils.h"
#include "data/economy/EligibilityRules.h"
#include "data/economy/OfferColumns.h"

namespace KorvaneServer::GameData {

// inappId shares protocol key 5 with discount: in a protocol table the later field wins.
const korv::ClassInfo& Suggestion::StaticClassInfo() {
    using D = Suggestion;
    static const korv::ClassInfo info =
        AddOfferColumns(korv::ClassBuilder<D, AbstractData>("Suggestion", "KorvaneServer.GameData.Suggestion"))
            .Field<&D::startDate>("startDate", 6, "start_date")
            .Field<&D::endDate>("endDate", 7, "end_date")
            .Field<&D::enabled>("enabled", 8, "enabled")
            .Field<&D::store>("store", 9, "store_id")
            .Field<&D::image>("image", 10, "image")
            .Field<&D::message>("message", 11, "message")
            .Field<&D::challengeFrom>("challengeFrom", 12, "challenge_from")
            .Field<&D::challengeTo>("challengeTo", 13, "challenge_to")
            .Field<&D::minUserGroup>("minUserGroup", 14, "min_user_group")
            .Field<&D::maxUserGroup>("maxUserGroup", 15, "max_user_group")
            .Build();
    return info;
}

std::optional<korv::DateTime> Suggestion::GetStartDate() const { return TryParseDateTime(startDate); }

std::optional<korv::DateTime> Suggestion::GetEndDate() const { return TryParseDateTime(endDate); }

std::optional<korv::DateTime> Suggestion::TryParseDateTime(const std::string& text) {
    return EligibilityRules::TryParseDateTime(text);
}

void Suggestion::Validate() const {
    EligibilityRules::CheckDateText(startDate, "start_date");
    EligibilityRules::CheckDateText(endDate, "end_date");
}

bool Suggestion::IsActiveByDateInterval() const { return EligibilityRules::IsActiveByDateInterval(startDate, endDate); }

bool Suggestion::IsStoreMatches(Store userStore) const { return EligibilityRules::IsStoreMatches(store, userStore); }

bool Suggestion::IsPayingUserGroupMatches(int32_t accountPurchasesCount) const {
    return EligibilityRules::IsPayingUserGroupMatches(minUserGroup, maxUserGroup, accountPurchasesCount);
}

bool Suggestion::IsActiveByChallengeInterval(const std::vector<int32_t>& completedChallenges) const {
    return EligibilityRules::IsActiveByChallengeInterval(challengeFrom, challengeTo, completedChallenges);
}

const Suggestion* SuggestionsDB::TryGetByStrId(const std::string& strId) {
    for (const Suggestion* row : Iterator())
        if (korv::EqualsIgnoreCase(row->strId, strId)) return row;
    return nullptr;
}

std::vector<const Suggestion*> SuggestionsDB::TryGetByPrefix(const std::string& prefix) {
    std::vector<const Suggestion*> rows;
    for (const Suggestion* row : Iterator())
        if (korv::StartsWithIgnoreCase(row->strId, prefix)) rows.push_back(row);
    return rows;
}

RewardsDB::Group SuggestionsDB::TryGetRewards(const Suggestion& suggestion) {
    return RewardsDB::TryGetRewards(suggestion.rewardId);
}

}  // namespace KorvaneServer::GameData
