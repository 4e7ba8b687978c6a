#pragma once
// Bonus rewards that come with an in-app purchase.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Dictionary.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class RewardsForBuysData : public AbstractData {
public:
    // Id of the in-app product (an InappData row).
    int32_t inappId = 0;
    // Reward group granted with the purchase.
    int32_t rewardId = 0;
    // The bonus applies while the account's shop counter for this row is a
    // multiple of buyPeriod; 0: only while the counter is 0.
    int32_t buyPeriod = 0;
    // Paying-user groups that get the bonus, both included.
    int32_t minPaymentGroup = 0;
    int32_t maxPaymentGroup = 0;

    // Whether the bonus applies to the account's next purchase: its paying group
    // lies in the row's range and its shop counter for the row's id fits buyPeriod.
    template <class Account>
    bool IsRewardAcceptable(const Account& account) const {
        return IsRewardAcceptable(account.paymentsCount, account.shopCounters.GetValueOrDefault(id, 0));
    }

    KORV_SERIALIZABLE(RewardsForBuysData)

private:
    // The one above on the account's purchase count and its shop counter for the row.
    bool IsRewardAcceptable(int32_t paymentsCount, int32_t counter) const;
};

class RewardsForBuysDB : public AbstractDB<RewardsForBuysDB, RewardsForBuysData> {
public:
    static constexpr std::string_view CLASS_NAME = "RewardsForBuysDB";

    std::string GetTableName() override { return "rewards_for_buys"; }
    int32_t GetVersion() override { return 1; }

    // The first loaded row of the in-app id, or null.
    static const RewardsForBuysData* GetByInappId(int32_t inappId);

protected:
    void ItemAdded(RewardsForBuysData& item) override;
    void OnClear() override { _rewardsForInapps.Clear(); }

private:
    static inline korv::Dictionary<int32_t, const RewardsForBuysData*> _rewardsForInapps;
};

}  // namespace KorvaneServer::GameData
