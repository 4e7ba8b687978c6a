#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/economy/EconomyTableFixture.h"
#include "data/economy/InappsDB.h"
#include "data/economy/ShopCardIconsDB.h"
#include "data/economy/ShopCategoriesDB.h"
#include "data/economy/ShopItemsTestDB.h"
#include "data/economy/ShopSubCategoriesDB.h"
#include "data/economy/SkullsBoxesDB.h"
#include "data/serialization/Serializer.h"

using namespace KorvaneServer::GameData;
using KorvaneServer::Utils::Serializer;
using korv::testing::FillRows;
using korv::testing::LoadFileOfRows;

namespace {

InappData Inapp(int32_t id, const std::string& productId, int32_t rewardId) {
    InappData row;
    row.id = id;
    row.productId = productId;
    row.rewardId = rewardId;
    return row;
}

ShopCardIconsData Icon(int32_t id, int32_t card, int32_t icon) {
    ShopCardIconsData row;
    row.id = id;
    row.zeroLevelCardId = card;
    row.iconIndex = icon;
    return row;
}

ShopCategoriesData Category(int32_t id, const std::string& name) {
    ShopCategoriesData row;
    row.id = id;
    row.categoryName = name;
    return row;
}

using ShopTablesTest = korv::testing::EconomyTableTest<InappsDB, ShopCardIconsDB, ShopCategoriesDB, ShopSubCategoriesDB>;

TEST_F(ShopTablesTest, InappOfAProductIdIsTheLaterRowAndGoesWithAReload) {
    FillRows<InappsDB>(std::vector{Inapp(1, "gold.pack.1", 11), Inapp(2, "gold.pack.2", 12), Inapp(3, "gold.pack.1", 13)});
    ASSERT_NE(InappsDB::Get("gold.pack.1"), nullptr);
    EXPECT_EQ(InappsDB::Get("gold.pack.1")->id, 3);
    EXPECT_EQ(InappsDB::Get("GOLD.PACK.1"), nullptr);  // product ids compare exactly
    EXPECT_EQ(InappsDB::Get(2)->productId, "gold.pack.2");  // the id lookup is still there

    FillRows<InappsDB>(std::vector{Inapp(2, "gold.pack.2", 12)});
    EXPECT_EQ(InappsDB::Get("gold.pack.1"), nullptr);
}

TEST_F(ShopTablesTest, CardIconOfTheFirstRowOfACard) {
    FillRows<ShopCardIconsDB>(std::vector{Icon(1, 500, 3), Icon(2, 600, 4), Icon(3, 500, 9)});
    EXPECT_EQ(ShopCardIconsDB::GetCardIconIndex(500), 3);
    EXPECT_EQ(ShopCardIconsDB::GetCardIconIndex(600), 4);
    EXPECT_EQ(ShopCardIconsDB::GetCardIconIndex(700), -1);
}

TEST_F(ShopTablesTest, CashPackMarkersByPack) {
    ShopItemsTestData row;
    row.cashPack1MarkerId = "m1";
    row.cashPack3MarkerId = "m3";
    row.cashPack5MarkerId = "m5";
    const std::vector<std::pair<int32_t, std::string>> cases = {{0, "m1"}, {1, ""}, {2, "m3"}, {4, "m5"}, {5, ""}, {-1, ""}};
    for (const auto& [product, marker] : cases) EXPECT_EQ(row.GetCashPackMarkerIdByItem(product), marker) << product;
}

TEST_F(ShopTablesTest, CategoryNameKeyIsTrimmedAndTheDescriptionKeyIsNot) {
    ShopCategoriesData row = Category(1, "gold");
    row.categoryLocName = " \tshop_gold \n";
    row.categoryLocDescription = " shop_gold_desc ";
    FillRows<ShopCategoriesDB>(std::vector{row});
    const ICategoryModel* category = ShopCategoriesDB::GetCategoryById(1);
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->CategoryLocalizationCode(), "shop_gold");
    EXPECT_EQ(category->CategoryDescriptionLocalziationCode(), " shop_gold_desc ");
    EXPECT_EQ(category->CategoryName(), "gold");
}

TEST_F(ShopTablesTest, CategoryIndexesKeepTheFirstRowAndLogMissingIds) {
    LoadFileOfRows<ShopCategoriesDB>(std::vector{Category(4, "first"), Category(4, "second")});
    ASSERT_NE(ShopCategoriesDB::GetCategoryById(4), nullptr);
    EXPECT_EQ(ShopCategoriesDB::GetCategoryById(4)->CategoryName(), "first");
    EXPECT_EQ(ShopCategoriesDB::Instance().CategoriesById().Count(), 1u);

    EXPECT_EQ(ShopCategoriesDB::GetCategoryById(8), nullptr);
    EXPECT_EQ(ShopSubCategoriesDB::GetCategoryById(8), nullptr);
    EXPECT_EQ(log_.Messages(LogLevel::Error),
              (std::vector<std::string>{"Category with 8 not found in ShopCategoriesDB!",
                                        "Subcategory with 8 not found in ShopSubCategoriesDB!"}));
}

TEST_F(ShopTablesTest, CategoryShowsByItsChallengeInterval) {
    ShopCategoriesData row = Category(1, "late");
    row.challengeReq = 1001;
    row.challengeEnd = 1002;
    EXPECT_FALSE(row.IsActiveByChallenge({}));
    EXPECT_TRUE(row.IsActiveByChallenge({1001}));
    EXPECT_FALSE(row.IsActiveByChallenge({1001, 1002}));
}

// Two fields that share a protocol key: the later one in the field table is sent.
TEST_F(ShopTablesTest, SharedProtocolKeyCarriesTheLaterField) {
    SkullsBoxData box;
    box.id = 2;
    box.rewardId = 40;
    box.fakeRewardId = 41;
    const auto table = Serializer::ToData(box);
    ASSERT_TRUE(table.has_value());
    const korv::Value* sent = table->Find(2);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(*sent->As<int32_t>(), 41);
    // The row record keeps both columns.
    const ValuesMap record = Serializer::GetData(box);
    EXPECT_EQ(std::get<int32_t>(record.At("reward_id")), 40);
    EXPECT_EQ(std::get<int32_t>(record.At("fake_reward_id")), 41);
}

}  // namespace
