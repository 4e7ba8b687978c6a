// Replacing upgrades in their slots.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountUtils.h"
#include "core/Exceptions.h"
#include "data/tables/UpgradesDB.h"
#include "support/TableFiles.h"
#include "support/TableFixtures.h"

namespace {

using namespace KorvaneServer::GameData;

// Upgrades 1 and 2 share slot 0 of the power armour; 3 is its slot 1.
class AccountApplyUpgradesTest : public ::testing::Test {
protected:
    AccountApplyUpgradesTest() {
        auto row = [](int32_t id, int32_t slot) {
            return korv::testing::RowOf<UpgradeData>(
                {{"id", id}, {"target_type", static_cast<int32_t>(UpgradeData::TargetType::HeroPowerArmor)},
                 {"slot_index", slot}});
        };
        korv::testing::FillTable<UpgradesDB>({row(1, 0), row(2, 0), row(3, 1)});
        // The account starts with upgrade 1 alone, so slot 0 is filled and slot 1 has no current
        // upgrade.
        account.upgrades = {1};
    }

    korv::testing::ClearedTables tables_{&UpgradesDB::Instance()};
    AccountData account;
    std::vector<korv::Dictionary<int32_t, int32_t>> hooked;
    // Keeps a copy of each report, so the size of hooked counts the calls that got as far as
    // reporting.
    AccountUtils::UpgradesHook hook = [this](const korv::Dictionary<int32_t, int32_t>& m) { hooked.push_back(m); };
};

TEST_F(AccountApplyUpgradesTest, ReplacesInPlaceAndReportsOldToNew) {
    // The first 2 replaces 1 in slot 0; the second finds 2 already there and adds nothing, so the
    // single report maps 1 to 2.
    AccountUtils::ApplyUpgrades(account, {2, 2}, hook);
    EXPECT_EQ(account.upgrades, (korv::List<int32_t>{2}));
    AccountUtils::ApplyUpgrades(account, {2}, hook);  // already in place: an empty report
    ASSERT_EQ(hooked.size(), 2u);
    EXPECT_EQ(hooked[0], (korv::Dictionary<int32_t, int32_t>{{1, 2}}));
    EXPECT_TRUE(hooked[1].empty());
}

TEST_F(AccountApplyUpgradesTest, AnEmptySlotStopsTheBatch) {
    try {
        // Upgrade 2 replaces 1, then 3 asks for slot 1, which is empty, and the error ends the
        // batch. The last entry is not reached: it would have put 1 back into slot 0.
        AccountUtils::ApplyUpgrades(account, {2, 3, 1}, hook);
        FAIL() << "no error";
    } catch (const korv::Exception& e) {
        EXPECT_STREQ(e.what(), "Upgrade slot not initialized(no current upgrade)! type=HeroPowerArmor, index=1");
    }
    EXPECT_EQ(account.upgrades, (korv::List<int32_t>{2}));  // the earlier replacement stays
    EXPECT_TRUE(hooked.empty());
}

}  // namespace
