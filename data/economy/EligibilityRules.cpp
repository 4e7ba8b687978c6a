/*
 * Decides whether a data row applies to a player, from the row's values and the player's completed
 * challenges, store, purchase count or the device's clock. The challenge rule with a weight builds
 * on the plain one. The date window and the column check both read their texts through
 * TryParseDateTime, so a text that passes the check also parses when the window is tested.
 */
#include "data/economy/EligibilityRules.h"

#include <algorithm>

#include "core/Clock.h"
#include "core/DateTimeUtils.h"
#include "core/Exceptions.h"
#include "data/economy/PayingUserGroupsDB.h"

namespace KorvaneServer::GameData {

namespace {

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

bool EligibilityRules::IsActiveByChallengeInterval(int32_t challengeFrom, int32_t challengeTo,
                                                   const std::vector<int32_t>& completedChallenges) {
    if (challengeFrom == 0 && challengeTo == 0) return true;
    // With 3 and 7, a player who completed {3} passes, while {}, {7} and {3, 7} all fail.
    return Contains(completedChallenges, challengeFrom) && !Contains(completedChallenges, challengeTo);
}

bool EligibilityRules::IsActiveByChallengeIntervalAndWeight(int32_t challengeFrom, int32_t challengeTo, int32_t weight,
                                                            const std::vector<int32_t>& completedChallenges) {
    return IsActiveByChallengeInterval(challengeFrom, challengeTo, completedChallenges) && weight > 0;
}

bool EligibilityRules::IsStoreMatches(Store rowStore, Store userStore) {
    return rowStore == Store::Undefined || rowStore == userStore;
}

bool EligibilityRules::IsPayingUserGroupMatches(int32_t minUserGroup, int32_t maxUserGroup,
                                                int32_t accountPurchasesCount) {
    const int32_t group = PayingUserGroupsDB::GetAccountPayingGroupByPurchasesCount(accountPurchasesCount);
    // A minimum above the maximum matches no group.
    return minUserGroup <= group && group <= maxUserGroup;
}

std::optional<korv::DateTime> EligibilityRules::TryParseDateTime(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return DateTimeUtils::FromYYYMMDD_hhmmss(text);
}

bool EligibilityRules::IsActiveByDateInterval(const std::string& startDate, const std::string& endDate) {
    const std::optional<korv::DateTime> start = TryParseDateTime(startDate);
    const std::optional<korv::DateTime> end = TryParseDateTime(endDate);
    const int64_t from = start ? start->ticks : 0;
    // An end of "2024-05-01 12:00:00" is the first tick of that second, so half a second later is
    // already outside.
    const int64_t to = end ? end->ticks : korv::DateTime::MAX_TICKS;
    const int64_t now = korv::Clock::Device().LocalNowTicks();
    return from <= now && now <= to;
}

void EligibilityRules::CheckDateText(const std::string& text, const std::string& column) {
    try {
        // The parsed value is dropped; only the exception matters here.
        TryParseDateTime(text);
    } catch (const korv::FormatException& e) {
        throw korv::FormatException("column \"" + column + "\": " + e.what() +
                                    " Expected \"yyyy-MM-dd HH:mm:ss\" or an empty text.");
    }
}

}  // namespace KorvaneServer::GameData
