#pragma once
// The paying-user groups: a count of purchases puts a player in a group, named
// by the 0-based position of its row in table order (not by the row id).

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class PayingUserData : public AbstractData {
public:
    // Number of purchases from which a player belongs to this group.
    int32_t purchasesCount = 0;

    KORV_SERIALIZABLE(PayingUserData)
};

class PayingUserGroupsDB : public AbstractDB<PayingUserGroupsDB, PayingUserData> {
public:
    static constexpr std::string_view CLASS_NAME = "PayingUserGroupsDB";

    std::string GetTableName() override { return "paying_user_groups"; }
    int32_t GetVersion() override { return 1; }

    // The position of the last row, in table order, whose threshold the count
    // reaches; 0 when none does or the table is empty.
    static int32_t GetAccountPayingGroupByPurchasesCount(int32_t purchasesCount);
};

}  // namespace KorvaneServer::GameData
