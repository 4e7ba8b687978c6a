// The price helpers of the store tile and the price tile: the price before a
// discount, from a number and from a store's price text; the reward label.

#include <gtest/gtest.h>

#include "core/LocalizationStore.h"
#include "data/tables/RewardsDB.h"
#include "shop/ShopItem.h"
#include "shop/ShopScreenItem.h"
#include "tests/shop/NoBreakSpace.h"

namespace {

using KorvaneCommon::UI::ShopScreenItem;
using KorvaneServer::GameData::RewardItemData;
using KorvaneServer::GameData::RewardType;


// Checks how a price before the discount is worked back from the reduced one, and how a reward
// group becomes a label. The price is divided by the part left after the discount, once from a
// store's price text, whose currency sign and separators are kept, and once from a bare number.
// The label tests build reward rows in a fixture and compare the finished text, glyphs and
// no-break spaces included.
TEST(ShopItemPriceTest, ThePriceBeforeTheDiscountFromAPriceText) {
    struct Case {
        std::string price;
        int discount;
        std::string shopItem, shopScreenItem;
    };
    // At 50 percent the price doubles: 4.99 gives 9.98, and 12 345.50 gives 24 691.00. The decimal
    // sign and the grouping follow the input.
    for (const Case& c : std::vector<Case>{
             {"$4.99", 50, "$9.98", "$9.98"},
             {"149,00 ₽", 50, "298,00 ₽", "298,00 ₽"},
             {"1 490,00", 50, "2 980,00", "2 980,00"},
             {"1490,00", 50, "2980,00", "2980,00"} /* no white space: not regrouped */,
             {"$5", 50, "", ""} /* no decimals */,
             {"Free", 50, "", ""},
             {"US$ 12 345.50", 50, "US$ 24 691.00", "US$ 24 691.00"},
             {"1.490,00", 50, "0,00", "0,00"} /* the whole part does not read */,
         }) {
        EXPECT_EQ(ShopItem::GetOriginalPrice(c.price, c.discount), c.shopItem) << c.price;
        // Both classes have their own version of the helper, so the table has a column for each,
        // even though the two agree in all of these rows.
        EXPECT_EQ(ShopScreenItem::GetOriginalPrice(c.price, c.discount), c.shopScreenItem) << c.price;
    }
}

TEST(ShopItemPriceTest, ThePriceBeforeTheDiscountFromANumber) {
    EXPECT_EQ(ShopItem::GetOriginalPriceFromPriceValue("4.99", 50), "9.98");
    // 0.99 is 75 percent of the full price: 0.99 / 0.75 = 1.32.
    EXPECT_EQ(ShopItem::GetOriginalPriceFromPriceValue("0.99", 25), "1.32");
    EXPECT_EQ(ShopItem::GetOriginalPriceFromPriceValue("$4.99", 50), "");
    EXPECT_EQ(ShopItem::GetOriginalPriceFromPriceValue("", 50), "");
    // The result has two decimals and a point even when the input has none. Text that is not a
    // number gives an empty string, not a zero price.
    EXPECT_EQ(ShopScreenItem::GetOriginalPriceFromPriceValue("149", 50), "298.00");
    EXPECT_EQ(ShopScreenItem::GetOriginalPriceFromPriceValue("abc", 50), "");
    // White space goes wherever it stands: at both ends, between digit groups, and also the
    // no-break space.
    EXPECT_EQ(ShopItem::_removeWhiteSpaces(" 1 490,00" + kNbsp + "₽ "), "1490,00₽");
}

class RewardLabelTest : public ::testing::Test {
protected:
    RewardLabelTest() { korv::LocalizationStore::SetCurrent("English", {{"CardName_1001", "Rifleman"}, {"shards", "Shards"}}); }
    ~RewardLabelTest() override { korv::LocalizationStore::ResetForTests(); }
    const RewardItemData* Row(RewardType type, int32_t value) {
        RewardItemData row;
        row.type = type;
        row.value = value;
        rows_.push_back(std::make_unique<RewardItemData>(row));
        return rows_.back().get();
    }
    // A group holds plain pointers to rows, so the fixture keeps the rows alive. Each is allocated
    // on its own: when the vector grows only the owning pointers move, and addresses handed out
    // earlier stay valid.
    std::vector<std::unique_ptr<RewardItemData>> rows_;
};

TEST_F(RewardLabelTest, CardsAreCountedFirstAndCurrenciesJoined) {
    using Group = KorvaneServer::GameData::RewardsDB::Group;
    // The three random cards are counted into one entry on the first line, and the credits follow
    // on a new line after a plus. Currencies among themselves are joined on one line.
    const Group mixed{Row(RewardType::RandomCard, 0), Row(RewardType::RandomCard, 0), Row(RewardType::RandomCard, 0),
                      Row(RewardType::Credits, 500)};
    EXPECT_EQ(ShopItem::GetLabelByReward(mixed, true, true), "3 ½\n+ ¾" + kNbsp + "500");
    EXPECT_EQ(ShopItem::GetLabelByReward({Row(RewardType::SpecificCard, 1001)}, true, true), "RIFLEMAN");
    EXPECT_EQ(ShopItem::GetLabelByReward({Row(RewardType::Credits, 100), Row(RewardType::Boosters, 5)}, true, true),
              "¾" + kNbsp + "100 + ¶" + kNbsp + "5");
    // With the last argument false the amount is left out: 20 parts show only their glyph.
    EXPECT_EQ(ShopItem::GetLabelByReward({Row(RewardType::Parts, 20)}, true, false), "§");
    EXPECT_EQ(ShopItem::GetLabelByReward({Row(RewardType::Shard, 4)}, true, true), "SHARDS" + kNbsp + "4");
    EXPECT_EQ(ShopItem::GetLabelByReward({Row(RewardType::Armor, 3)}, true, true), "") << "no part for that armour";
    EXPECT_EQ(ShopItem::GetLabelByReward({}, true, true), "");
}

}  // namespace
