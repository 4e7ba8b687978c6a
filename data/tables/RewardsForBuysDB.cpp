/*
 * Finds the bonus row of an in-app product and decides whether it applies to an account. ItemAdded
 * maps product ids to rows, GetByInappId reads that map, and IsRewardAcceptable tests the paying
 * group first and the shop counter second.
 */
#include "data/tables/RewardsForBuysDB.h"

#include "data/economy/PayingUserGroupsDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& RewardsForBuysData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<RewardsForBuysData, AbstractData>("RewardsForBuysData",
                                                             "KorvaneServer.GameData.RewardsForBuysData")
            .Field<&RewardsForBuysData::inappId>("inappId", 1, "inapp_id")
            .Field<&RewardsForBuysData::rewardId>("rewardId", 2, "reward_id")
            .Field<&RewardsForBuysData::buyPeriod>("buyPeriod", 3, "buy_period")
            .Field<&RewardsForBuysData::minPaymentGroup>("minPaymentGroup", 4, "min_payment_group")
            .Field<&RewardsForBuysData::maxPaymentGroup>("maxPaymentGroup", 5, "max_payment_group")
            .Build();
    return info;
}

bool RewardsForBuysData::IsRewardAcceptable(int32_t paymentsCount, int32_t counter) const {
    const int32_t group = PayingUserGroupsDB::GetAccountPayingGroupByPurchasesCount(paymentsCount);
    if (group < minPaymentGroup || group > maxPaymentGroup) return false;
    // Period 0 is settled here because the remainder below would divide by zero. With period 3,
    // the counters 0, 3 and 6 pass while 1 and 2 do not.
    if (buyPeriod == 0) return counter == 0;
    // In 64 bits: the lowest counter divided by a period of -1 does not fit 32.
    return int64_t{counter} % int64_t{buyPeriod} == 0;
}

const RewardsForBuysData* RewardsForBuysDB::GetByInappId(int32_t inappId) {
    return _rewardsForInapps.GetValueOrDefault(inappId, nullptr);
}

void RewardsForBuysDB::ItemAdded(RewardsForBuysData& item) {
    // TryAdd leaves an existing entry alone, so the first row of a product wins; rows with a
    // negative product id are not indexed.
    if (item.inappId >= 0) _rewardsForInapps.TryAdd(item.inappId, &item);
}

}  // namespace KorvaneServer::GameData
