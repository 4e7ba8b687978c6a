#pragma once
// The special offers (suggestions).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "data/economy/Store.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"
#include "data/tables/RewardsDB.h"

namespace KorvaneServer::GameData {

class Suggestion : public AbstractData {
public:
    // Text id; its prefix names the offer family.
    std::string strId;
    // Reward group sold.
    int32_t rewardId = 0;
    int32_t lifetimeSec = 0;
    // Delay before the offer is shown, seconds.
    int32_t impressDelaySec = 0;
    // Discount shown.
    int32_t discount = 0;
    // In-app product sold.
    int32_t inappId = 0;
    // The date window, "yyyy-MM-dd HH:mm:ss" or empty for an open side.
    std::string startDate;
    std::string endDate;
    bool enabled = false;
    // Store the offer is for; Undefined for all.
    Store store = Store::Undefined;
    std::string image;
    // Text key of the message.
    std::string message;
    // The two ids of the challenge interval.
    int32_t challengeFrom = 0;
    int32_t challengeTo = 0;
    // Paying-user groups.
    int32_t minUserGroup = 0;
    int32_t maxUserGroup = 0;

    std::string GetImage() const { return image; }
    std::string GetMessage() const { return message; }
    int32_t GetProduct() const { return inappId; }
    bool IsEnabled() const { return enabled; }
    // The date window; a malformed date text throws korv::FormatException.
    std::optional<korv::DateTime> GetStartDate() const;
    std::optional<korv::DateTime> GetEndDate() const;
    static std::optional<korv::DateTime> TryParseDateTime(const std::string& text);
    bool IsActiveByDateInterval() const;
    // The data tools' check: both date texts are empty or well formed.
    void Validate() const;
    bool IsStoreMatches(Store userStore) const;
    bool IsPayingUserGroupMatches(int32_t accountPurchasesCount) const;
    bool IsActiveByChallengeInterval(const std::vector<int32_t>& completedChallenges) const;

    KORV_SERIALIZABLE(Suggestion)
};

// The lookups by text id compare ordinally, ASCII letter case ignored.
class SuggestionsDB : public AbstractDB<SuggestionsDB, Suggestion> {
public:
    static constexpr std::string_view CLASS_NAME = "SuggestionsDB";

    std::string GetTableName() override { return "suggestions"; }
    int32_t GetVersion() override { return 1; }

    // The first row with that text id, or null.
    static const Suggestion* TryGetByStrId(const std::string& strId);
    // Every row whose text id starts with the prefix, in table order.
    static std::vector<const Suggestion*> TryGetByPrefix(const std::string& prefix);
    // The rows of the offer's reward group, or an empty list.
    static RewardsDB::Group TryGetRewards(const Suggestion& suggestion);
};

}  // namespace KorvaneServer::GameData
