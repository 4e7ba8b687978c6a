#pragma once
// The offers of the newer revolving-offer feature.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/economy/Store.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"
#include "data/tables/RewardsDB.h"

namespace KorvaneServer::GameData {

class NewRevolverOfferData : public AbstractData {
public:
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
    // Selection weight.
    int32_t weight = 0;

    bool IsStoreMatches(Store userStore) const;
    bool IsActiveByChallengeInterval(const std::vector<int32_t>& completedChallenges) const;
    bool IsPayingUserGroupMatches(int32_t accountPurchasesCount) const;

    KORV_SERIALIZABLE(NewRevolverOfferData)
};

// The lookups by text id compare ordinally, ASCII letter case ignored.
class NewRevolverOffersDB : public AbstractDB<NewRevolverOffersDB, NewRevolverOfferData> {
public:
    static constexpr std::string_view CLASS_NAME = "NewRevolverOffersDB";

    std::string GetTableName() override { return "new_revolver_offers"; }
    int32_t GetVersion() override { return 1; }

    // The first row with that text id, or null.
    static const NewRevolverOfferData* TryGetByStrId(const std::string& strId);
    // Every row whose text id starts with the prefix, in table order.
    static std::vector<const NewRevolverOfferData*> TryGetByPrefix(const std::string& prefix);
    // The rows of the offer's reward group, or an empty list.
    static RewardsDB::Group TryGetRewards(const NewRevolverOfferData& offer);
};

}  // namespace KorvaneServer::GameData
