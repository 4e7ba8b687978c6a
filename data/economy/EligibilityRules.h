#pragma once
// The four rules by which shop, offer, suggestion and tournament rows decide
// whether a player sees them. Each row class answers them through its own
// like-named members, which pass their fields here:
//
//   bool IsActiveByChallengeInterval(const std::vector<int32_t>& completed) const {
//       return EligibilityRules::IsActiveByChallengeInterval(challengeFrom, challengeTo, completed);
//   }
//
// Rows with a date window also declare `void Validate() const` calling
// CheckDateText for both texts, so that the data tools refuse a malformed one.
// The rules keep no state.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "data/economy/Store.h"

namespace KorvaneServer::GameData {

class EligibilityRules {
public:
    // Challenge interval: active when both ids are 0; otherwise when `from` is among
    // the completed challenges and `to` is not. A 0 on one side is looked up like
    // any other id.
    static bool IsActiveByChallengeInterval(int32_t challengeFrom, int32_t challengeTo,
                                            const std::vector<int32_t>& completedChallenges);
    // The challenge interval joined with a weight above 0.
    static bool IsActiveByChallengeIntervalAndWeight(int32_t challengeFrom, int32_t challengeTo, int32_t weight,
                                                     const std::vector<int32_t>& completedChallenges);

    // Store: a row of store Undefined matches every store, any other only its own.
    static bool IsStoreMatches(Store rowStore, Store userStore);

    // Paying group: the group of the purchase count (PayingUserGroupsDB) lies in
    // minUserGroup..maxUserGroup, both included.
    static bool IsPayingUserGroupMatches(int32_t minUserGroup, int32_t maxUserGroup, int32_t accountPurchasesCount);

    // A date text of a row: none for an empty text, else the exact form
    // "yyyy-MM-dd HH:mm:ss"; any other text throws korv::FormatException.
    static std::optional<korv::DateTime> TryParseDateTime(const std::string& text);
    // Date window: the device's local date and time lies between the start and
    // the end, both included, at tick precision; a missing start or end leaves
    // that side open. A malformed text throws korv::FormatException.
    static bool IsActiveByDateInterval(const std::string& startDate, const std::string& endDate);

    // For the Validate() of rows with a date window: throws korv::FormatException
    // naming the column when its text is malformed.
    static void CheckDateText(const std::string& text, const std::string& column);
};

}  // namespace KorvaneServer::GameData
