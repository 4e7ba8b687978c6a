/*
 * Turns a purchase count into a group position by comparing it with the thresholds of the table's
 * rows.
 */
#include "data/economy/PayingUserGroupsDB.h"

#include <vector>

namespace KorvaneServer::GameData {

const korv::ClassInfo& PayingUserData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<PayingUserData, AbstractData>("PayingUserData", "KorvaneServer.GameData.PayingUserData")
            .Field<&PayingUserData::purchasesCount>("purchasesCount", 1, "purchases_count")
            .Build();
    return info;
}

int32_t PayingUserGroupsDB::GetAccountPayingGroupByPurchasesCount(int32_t purchasesCount) {
    const std::vector<const PayingUserData*> groups = Instance().GetAll();
    // Going from the last row back makes the highest matching position win: with thresholds 0, 1
    // and 5 a count of 3 gives 1. The index is tested before it is decremented, so position 0 is
    // still visited and an empty table skips the loop.
    for (size_t i = groups.size(); i-- > 0;)
        if (groups[i]->purchasesCount <= purchasesCount) return static_cast<int32_t>(i);
    return 0;
}

}  // namespace KorvaneServer::GameData
