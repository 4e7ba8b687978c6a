/*
 * Describes the tournament rows and answers whether one suits a player. A row keeps its dates as
 * text and passes them, like its other limits, to EligibilityRules on each call. The tests by
 * date, by challenges and by purchases are independent: none of them looks at enabled or at
 * another's result, so a caller that needs several conditions must combine them.
 */
#include "data/economy/PersonalTournamentsDB.h"

#include "data/economy/EligibilityRules.h"

namespace KorvaneServer::GameData {

// enabled shares protocol key 7 with duration: in a protocol table the later field wins.
const korv::ClassInfo& PersonalTournamentsData::StaticClassInfo() {
    using D = PersonalTournamentsData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("PersonalTournamentsData", "KorvaneServer.GameData.PersonalTournamentsData")
            .Field<&D::techName>("techName", 1, "tech_name")
            .Field<&D::localizationKey>("localizationKey", 2, "localization_key")
            .Field<&D::imageKey>("imageKey", 3, "image")
            .Field<&D::shardToCheck>("shardToCheck", 4, "shard_to_check")
            .Field<&D::startDate>("startDate", 5, "start_date")
            .Field<&D::endDate>("endDate", 6, "end_date")
            .Field<&D::duration>("duration", 7, "duration_sec")
            .Field<&D::enabled>("enabled", 7, "enabled")
            .Field<&D::challengeFrom>("challengeFrom", 8, "challenge_from")
            .Field<&D::challengeTo>("challengeTo", 9, "challenge_to")
            .Field<&D::minUserGroup>("minUserGroup", 10, "min_user_group")
            .Field<&D::maxUserGroup>("maxUserGroup", 11, "max_user_group")
            .Field<&D::isImportant>("isImportant", 12, "important")
            .Build();
    return info;
}

std::optional<korv::DateTime> PersonalTournamentsData::GetStartDate() const { return TryParseDateTime(startDate); }

std::optional<korv::DateTime> PersonalTournamentsData::GetEndDate() const { return TryParseDateTime(endDate); }

// Forwards to the shared parser, so both getters accept the same date format.
std::optional<korv::DateTime> PersonalTournamentsData::TryParseDateTime(const std::string& text) {
    return EligibilityRules::TryParseDateTime(text);
}

// Each text is passed alone, with its column name rather than its member name; the two dates are
// not compared with each other here.
void PersonalTournamentsData::Validate() const {
    EligibilityRules::CheckDateText(startDate, "start_date");
    EligibilityRules::CheckDateText(endDate, "end_date");
}

bool PersonalTournamentsData::IsActiveByDateInterval() const {
    return EligibilityRules::IsActiveByDateInterval(startDate, endDate);
}

bool PersonalTournamentsData::IsActiveByChallengeInterval(const std::vector<int32_t>& completedChallenges) const {
    return EligibilityRules::IsActiveByChallengeInterval(challengeFrom, challengeTo, completedChallenges);
}

// Expects the number of purchases, not a group position: the limits are groups, but the count is
// handed on unconverted.
bool PersonalTournamentsData::IsPayingUserGroupMatches(int32_t accountPurchasesCount) const {
    return EligibilityRules::IsPayingUserGroupMatches(minUserGroup, maxUserGroup, accountPurchasesCount);
}

}  // namespace KorvaneServer::GameData
