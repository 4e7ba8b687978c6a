/*
 * Checks two lookups that ignore letter case: an achievement by its text id, and a store's product
 * code by text id and store. Both run against small tables filled before each test, whose ids
 * differ only in case so that the choice between duplicates shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/economy/AchievementsByStoreDB.h"
#include "data/economy/AchievementsDB.h"
#include "support/TableFixtures.h"

using KorvaneServer::Store;
using KorvaneServer::GameData::AchievementsByStoreDB;
using KorvaneServer::GameData::AchievementsDB;

namespace {

class AchievementsDBTest : public ::testing::Test {
protected:
    void SetUp() override {
        korv::testing::FillTable<AchievementsDB>(
            {ValuesMap{{"id", 1}, {"str_id", "First_Blood"}, {"max_progress", 1}, {"description", "a"}},
             ValuesMap{{"id", 2}, {"str_id", "first_blood"}, {"max_progress", 5}, {"description", "b"}},
             ValuesMap{{"id", 3}, {"str_id", "Veteran"}, {"max_progress", 100}, {"description", "c"}}});
        korv::testing::FillTable<AchievementsByStoreDB>(
            {ValuesMap{{"id", 1}, {"str_id", "FIRST_BLOOD"}, {"store_id", 2}, {"sku", "ios.first"}},
             ValuesMap{{"id", 2}, {"str_id", "first_blood"}, {"store_id", 1}, {"sku", "gp.first"}},
             ValuesMap{{"id", 3}, {"str_id", "First_Blood"}, {"store_id", 1}, {"sku", "gp.second"}},
             ValuesMap{{"id", 4}, {"str_id", "veteran"}, {"store_id", 9}, {"sku", "other.vet"}}});
    }
    // The tables are shared singletons, so rows left here would be seen by later tests.
    void TearDown() override {
        AchievementsDB::Instance().Clear();
        AchievementsByStoreDB::Instance().Clear();
    }
};

TEST_F(AchievementsDBTest, TryGetByStrIdIgnoresLetterCaseAndTakesTheFirstRow) {
    struct Case {
        std::string strId;
        int32_t id;  // 0: none
    };
    // Rows 1 and 2 match the first three spellings, and row 1 wins even for "first_blood", which
    // is spelled exactly like row 2. The trailing space in "Veteran " is not trimmed, and a prefix
    // does not match.
    for (const Case& c : std::vector<Case>{{"First_Blood", 1}, {"FIRST_BLOOD", 1}, {"first_blood", 1},
                                           {"veteran", 3}, {"Veteran ", 0}, {"First", 0}, {"", 0}}) {
        const auto* row = AchievementsDB::TryGetByStrId(c.strId);
        // A null row is mapped to 0, which no fixture row uses as its id.
        EXPECT_EQ(row ? row->id : 0, c.id) << "'" << c.strId << "'";
    }
}

TEST_F(AchievementsDBTest, TryGetSkuByStoreIgnoringLetterCase) {
    struct Case {
        std::string strId;
        Store store;
        std::optional<std::string> sku;
    };
    // Google Play is store 1 and has rows 2 and 3, so the earlier "gp.first" wins. A known
    // achievement without a row for the asked store gives no value, just as an unknown one does.
    const std::vector<Case> cases = {
        {"First_Blood", Store::GooglePlay, "gp.first"},
        {"first_BLOOD", Store::AppStore, "ios.first"},
        {"first_blood", Store::Amazon, std::nullopt},
        {"VETERAN", static_cast<Store>(9), "other.vet"},
        {"veteran", Store::GooglePlay, std::nullopt},
        {"unknown", Store::GooglePlay, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AchievementsByStoreDB::TryGetSku(c.strId, c.store), c.sku)
            << c.strId << " in " << korv::EnumToString(c.store);
}

}  // namespace
