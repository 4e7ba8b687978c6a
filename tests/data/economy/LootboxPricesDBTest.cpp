/*
 * Checks the lookups built over the lootbox tables: the price of a step, the number of steps, the
 * boxes of a category and the category index. Rows are made by small builders, put through a save
 * and a load, and then read back through the table singletons. Row order matters throughout,
 * because ties, grouping and duplicate ids are settled by the order in which rows were loaded.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/economy/EconomyTableFixture.h"
#include "data/economy/LootboxCategoriesDB.h"
#include "data/economy/LootboxPricesDB.h"
#include "data/economy/LootboxesDB.h"

using namespace KorvaneServer::GameData;
using korv::testing::FillRows;

namespace {

LootboxPricesData Price(int32_t id, int32_t lootboxId, int32_t step, int32_t priceValue) {
    LootboxPricesData row;
    row.id = id;
    row.lootboxId = lootboxId;
    row.cashId = 1;
    row.step = step;
    row.priceValue = priceValue;
    return row;
}

LootboxesData Lootbox(int32_t id, int32_t categoryId) {
    LootboxesData row;
    row.id = id;
    row.lootboxCategoryId = categoryId;
    // Derived from the id, so box 3 is named "box3" and names differ wherever ids do.
    row.techName = "box" + std::to_string(id);
    return row;
}

LootboxCategoriesData Category(int32_t id, const std::string& techName) {
    LootboxCategoriesData row;
    row.id = id;
    row.techName = techName;
    return row;
}

using LootboxTablesTest = korv::testing::EconomyTableTest<LootboxPricesDB, LootboxesDB, LootboxCategoriesDB>;

TEST_F(LootboxTablesTest, PriceLadderGivesTheStepOrTheHighestStepBelowIt) {
    struct Case {
        std::string name;
        std::vector<LootboxPricesData> rows;
        int32_t lootbox, step;
        std::optional<int32_t> priceRowId;  // nullopt: no price
    };
    // Lootbox 7 has steps 0, 1, 3; lootbox 8 has steps 1 and 2 only.
    const std::vector<LootboxPricesData> ladder = {Price(1, 7, 0, 100), Price(2, 7, 1, 150), Price(3, 7, 3, 300),
                                                   Price(4, 8, 1, 50), Price(5, 8, 2, 60)};
    // A lookup takes the row of the exact step, or else the row with the highest step below it.
    // Step 2 of lootbox 7 has no row, so steps 0 and 1 are left and row 2 wins. Lootbox 8 at step
    // 0 has only higher steps and gives no price.
    const std::vector<Case> cases = {
        {"base price", ladder, 7, 0, 1},
        {"exact step", ladder, 7, 1, 2},
        {"missing step falls back to the one below", ladder, 7, 2, 2},
        {"last step", ladder, 7, 3, 3},
        {"beyond the last step keeps the last price", ladder, 7, 7, 3},
        {"no row at or below the step", ladder, 8, 0, std::nullopt},
        {"negative step", ladder, 7, -1, std::nullopt},
        {"lootbox without prices", ladder, 9, 0, std::nullopt},
        {"of equal fallback steps the first loaded wins", {Price(1, 7, 1, 10), Price(2, 7, 1, 20)}, 7, 4, 1},
        {"an exact row later in load order beats an earlier fallback", {Price(1, 7, 0, 10), Price(2, 7, 2, 20)}, 7, 2,
         2},
    };
    for (const Case& c : cases) {
        FillRows<LootboxPricesDB>(c.rows);
        // Fetched again for each case, since the fill before it has replaced the rows that an
        // earlier pointer referred to.
        const LootboxPricesData* price = LootboxPricesDB::Instance().GetPrice(c.lootbox, c.step);
        if (!c.priceRowId) {
            EXPECT_EQ(price, nullptr) << c.name;
        } else {
            ASSERT_NE(price, nullptr) << c.name;
            EXPECT_EQ(price->id, *c.priceRowId) << c.name;
        }
    }
}

TEST_F(LootboxTablesTest, StepsCountPerLootboxAndAfterReload) {
    FillRows<LootboxPricesDB>(std::vector{Price(1, 7, 0, 100), Price(2, 7, 1, 150), Price(3, 8, 0, 50)});
    // This reference is used across the second fill as well: the singleton stays the same object
    // and only its contents change.
    const LootboxPricesDB& prices = LootboxPricesDB::Instance();
    EXPECT_EQ(prices.GetStepsCount(7), 2);
    EXPECT_EQ(prices.GetStepsCount(8), 1);
    EXPECT_EQ(prices.GetStepsCount(9), 0);
    ASSERT_NE(prices.GetPrice(7, 1), nullptr);
    EXPECT_EQ(prices.GetPrice(7, 1)->priceValue, 150);

    // Lootbox 7 is missing from the second load. If the lookup data were added to instead of
    // rebuilt, its count would still be 2 and its step 0 would still have a price.
    FillRows<LootboxPricesDB>(std::vector{Price(3, 8, 0, 50)});
    EXPECT_EQ(prices.GetStepsCount(7), 0);
    EXPECT_EQ(prices.GetPrice(7, 0), nullptr);
}

TEST_F(LootboxTablesTest, LootboxesAreGroupedByCategoryInLoadOrder) {
    // Category 1 gets box 3 and then box 2. The expected {3, 2} is load order; sorting by id would
    // give {2, 3}.
    FillRows<LootboxesDB>(std::vector{Lootbox(3, 1), Lootbox(1, 2), Lootbox(2, 1)});
    const auto& byCategory = LootboxesDB::Instance().LootboxesByCategories();
    ASSERT_EQ(byCategory.Keys(), (std::vector<int32_t>{1, 2}));
    std::vector<int32_t> ids;
    for (const LootboxesData* box : byCategory.At(1)) ids.push_back(box->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{3, 2}));
}

TEST_F(LootboxTablesTest, CategoryIndexKeepsTheFirstRowOfAnId) {
    // The two rows of id 5 have to come from a file written row by row, because a table filled in
    // the usual way would hold only one of them.
    korv::testing::LoadFileOfRows<LootboxCategoriesDB>(
        std::vector{Category(5, "first"), Category(6, "other"), Category(5, "second")});
    // The index and the table resolve the duplicate differently: the index keeps "first", while
    // Get returns "second". Code that switches from one to the other can therefore see another
    // row.
    const auto& byId = LootboxCategoriesDB::Instance().CategoriesById();
    ASSERT_TRUE(byId.ContainsKey(5));
    EXPECT_EQ(byId.At(5)->techName, "first");
    // The table itself holds the later row under the id.
    EXPECT_EQ(LootboxCategoriesDB::Get(5)->techName, "second");
}

}  // namespace
