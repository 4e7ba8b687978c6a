// The prices and yields read from the design tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/OperationsCalculator.h"
#include "core/Exceptions.h"
#include "data/economy/InappsDB.h"
#include "data/tables/CardFixtures.h"
#include "data/tables/CardsDB.h"
#include "data/tables/CraftChancesDB.h"
#include "data/tables/CraftRunesSettingsDB.h"
#include "data/tables/DoubleCardDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/LevelExperienceDB.h"
#include "data/tables/RewardsDB.h"
#include "data/tables/SaveCardDB.h"
#include "data/tables/UpgradeSlotsDB.h"
#include "support/TableFiles.h"
#include "support/TableFixtures.h"

namespace {

using namespace KorvaneServer::GameData;
using korv::testing::FillTable;
using korv::testing::RowOf;
using Calc = OperationsCalculator;
using Cash = std::vector<int32_t>;
using Level = AccountUtils::CraftLevel;

// Cards: 1 Common and 2 above it (level 1), 3 Rare, 4 Epic, 5 Legendary, 6 a Common that
// cannot be disassembled, and the Legendary chain 8, 9 (level 1), 10 (level 2).
class OperationsCalculatorTablesTest : public ::testing::Test {
protected:
    // Writes the links on both sides, with 0 for no neighbour. A card's level is its number of
    // steps down the lesser links: 10 leads to 9 and then 8, so it is level 2. Tag 256 on card 6
    // is what bars it from disassembly.
    void SetUp() override {
        const auto card = [](int32_t id, int32_t rarity, int32_t lesser, int32_t greater, int32_t tags = 0) {
            ValuesMap row = korv::testing::CardRow(id);
            row.Set("rarity", rarity);
            row.Set("lesser_card_id", lesser);
            row.Set("greater_card_id", greater);
            row.Set("custom_tags", tags);
            return row;
        };
        korv::testing::FillTable(cards_, {card(1, 0, 0, 2), card(2, 0, 1, 0), card(3, 2, 0, 0), card(4, 3, 0, 0),
                                          card(5, 4, 0, 0), card(6, 0, 0, 0, 256), card(8, 4, 0, 9), card(9, 4, 8, 10),
                                          card(10, 4, 9, 0)});
        account.matesData = std::vector<AccountData::MateConfig>(AccountData::MATES_COUNT);
    }
    // The tables are singletons and the parameters are statics, so rows left behind would reach
    // the next test. UpgradeSlotsDB is not in this list: a test that fills it has to clear it
    // itself.
    void TearDown() override {
        cards_.Clear();
        for (IDatabase* table : std::vector<IDatabase*>{&CraftChancesDB::Instance(), &DoubleCardDB::Instance(),
                                                        &SaveCardDB::Instance(), &InappsDB::Instance(),
                                                        &RewardsDB::Instance(), &LevelExperienceDB::Instance(),
                                                        &CraftRunesSettingsDB::Instance()})
            table->Clear();
        GameParameters::ResetForTests();
    }

    // Filled through this object, while the tests read the rows through the static CardsDB::Get.
    CardsDB cards_;
    AccountData account;
};

// The yield of one card is rounded first and then multiplied by the count: card 1 gives 3, rounded
// to 5, and two of them give 10, where rounding 6 as a whole would also have hidden the order;
// card 5 shows it, as 48 becomes 50 and three give 150. The rarity factor is 1 for Common, 4 for
// Rare and 16 for Legendary.
TEST_F(OperationsCalculatorTablesTest, DisassemblyYield) {
    GameParameters::disassembleCardCoeff = 3;
    GameParameters::disassembleCardCoeffDecrease = 95;
    struct Case {
        int32_t cardId, count;
        int32_t parts;
    };
    // Each level doubles the yield and multiplies it by 0.95: level 2 has 4 x 0.9025. The cards at
    // level 1 land on tens: 91.2 becomes 100 and not 95.
    const std::vector<Case> cases = {
        {1, 2, 10},    // 3, rounded up to 5
        {2, 1, 10},    // 3 x 2 x 0.95 = 5.7 -> 5, rounded up to 10
        {3, 1, 15},    // 4 x 3 = 12 -> 15
        {5, 3, 150},   // 16 x 3 = 48 -> 50
        {9, 1, 100},   // 16 x 3 x 2 x 0.95 = 91.2 -> 100
        {10, 1, 180},  // 48 x 4 x 0.9025 = 173.28 -> 180
        {6, 4, 0},     // cannot be disassembled
    };
    for (const Case& c : cases)
        EXPECT_EQ(Calc::GetDisassembleReward(c.cardId, c.count), (Cash{0, c.parts, 0, 0, 0})) << "card " << c.cardId;
    GameParameters::disassembleCardCoeff = 5;
    EXPECT_EQ(Calc::GetDisassembleReward(1, 1), (Cash{0, 5, 0, 0, 0}));  // a multiple already stays
    // Id 0 is treated like an unknown id here. The broken-card and double-card functions below
    // accept it as "no card" instead.
    EXPECT_THROW(Calc::GetDisassembleReward(77, 1), korv::KeyNotFoundException);
    EXPECT_THROW(Calc::GetDisassembleReward(0, 1), korv::KeyNotFoundException);
}

// The upgrade yield uses the same kind of rarity factor, 8 for Epic, but is not rounded to fives:
// two Common cards give 2 x 7 = 14 parts. A slot's price is in credits, the first place of the
// cash array.
TEST_F(OperationsCalculatorTablesTest, UpgradeYieldAndSlotPrice) {
    GameParameters::upgradeCardCoeff = 7;
    EXPECT_EQ(Calc::GetUpgradeReward(*CardsDB::Get(1), 2), (Cash{0, 14, 0, 0, 0}));
    EXPECT_EQ(Calc::GetUpgradeReward(*CardsDB::Get(4), 3), (Cash{0, 168, 0, 0, 0}));  // 3 x 7 x 8
    FillTable<UpgradeSlotsDB>({RowOf<UpgradeSlotData>({{"id", 1}, {"price", 640}})});
    EXPECT_EQ(Calc::GetUpgradeSlotCost(*UpgradeSlotsDB::Get(1)), (Cash{640, 0, 0, 0, 0}));
    // TearDown leaves this table alone, so the row has to go here.
    UpgradeSlotsDB::Instance().Clear();
}

// The level picks the parts price and also the chance row, whose id is the level's enum value:
// Level2 reads row 1, the only one with a fail chance of 0. The enhancer adds one PvP token, and
// only where the craft can fail. A Booster craft costs no parts, but its enhancer is still
// charged.
TEST_F(OperationsCalculatorTablesTest, CraftCost) {
    GameParameters::craft1Cost = 10;
    GameParameters::craft2Cost = 20;
    GameParameters::craft3Cost = 30;
    GameParameters::craft4Cost = 40;
    FillTable<CraftChancesDB>({RowOf<CraftChanceData>({{"id", 0}, {"fail_chance", 15}}),
                              RowOf<CraftChanceData>({{"id", 1}, {"fail_chance", 0}}),
                              RowOf<CraftChanceData>({{"id", 2}, {"fail_chance", 5}}),
                              RowOf<CraftChanceData>({{"id", 3}, {"fail_chance", 5}}),
                              RowOf<CraftChanceData>({{"id", 4}, {"fail_chance", 50}})});
    struct Case {
        Level level;
        bool enhancer;
        Cash cost;
    };
    const std::vector<Case> cases = {
        {Level::Level1, true, {0, 10, 0, 1, 0}},  {Level::Level1, false, {0, 10, 0, 0, 0}},
        {Level::Level2, true, {0, 20, 0, 0, 0}},  // no fail chance: nothing to enhance
        {Level::Level3, true, {0, 30, 0, 1, 0}},  {Level::Level4, false, {0, 40, 0, 0, 0}},
        {Level::Booster, false, {0, 0, 0, 0, 0}}, {Level::Booster, true, {0, 0, 0, 1, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Calc::GetCraftCost(c.level, c.enhancer), c.cost) << korv::EnumToString(c.level) << c.enhancer;
    // The level's row is read with or without the enhancer.
    EXPECT_THROW(Calc::GetCraftCost(static_cast<Level>(9), false), korv::KeyNotFoundException);
}

// The last crafted card is a pair of card id and doubling index. A row matches on rarity, card
// level and index, and both ends of a range count: index 3 still finds product 502, and card 10 at
// level 2 with index 9 finds 503. Without a match the last row is used whatever its rarity, so a
// Rare card at index 4 gets 504.
TEST_F(OperationsCalculatorTablesTest, DoubleCardProduct) {
    const auto row = [](int32_t id, int32_t rarity, int32_t minLevel, int32_t maxLevel, int32_t minIndex,
                        int32_t maxIndex, int32_t product) {
        return RowOf<DoubleCardData>({{"id", id}, {"card_rarity", rarity}, {"min_card_level", minLevel},
                                      {"max_card_level", maxLevel}, {"min_double_index", minIndex},
                                      {"max_double_index", maxIndex}, {"inapp_product", product}});
    };
    // No card gives product 0 before the table matters, and so does an empty table with a card;
    // neither throws.
    EXPECT_EQ(Calc::GetDoubleCardInapp(account), 0);  // no card, no table
    account.lastCraftedCard = {3, 1};
    EXPECT_EQ(Calc::GetDoubleCardInapp(account), 0);  // an empty table
    FillTable<DoubleCardDB>({row(1, 2, 0, 0, 0, 0, 501), row(2, 2, 0, 1, 1, 3, 502), row(3, 4, 0, 5, 0, 9, 503),
                            row(4, 0, 0, 5, 0, 9, 504)});
    struct Case {
        int32_t cardId, doubled;
        int32_t product;
    };
    const std::vector<Case> cases = {
        {3, 0, 501}, {3, 1, 502}, {3, 3, 502},
        {3, 4, 504},  // no row matches: the last row's
        {10, 9, 503}, {2, 2, 504}, {0, 5, 0},
    };
    for (const Case& c : cases) {
        account.lastCraftedCard = {c.cardId, c.doubled};
        EXPECT_EQ(Calc::GetDoubleCardInapp(account), c.product) << c.cardId << " doubled " << c.doubled;
    }
    account.lastCraftedCard = {77, 0};
    EXPECT_THROW(Calc::GetDoubleCardInapp(account), korv::KeyNotFoundException);
    // A list with a card id but no index is malformed and throws, unlike the empty list above.
    account.lastCraftedCard = {3};
    EXPECT_THROW(Calc::GetDoubleCardInapp(account), korv::IndexOutOfRangeException);
}

// The account picks a test group, the try picks a row in it, and the rarity picks the price column
// and the product. The groups expected here equal the account id's remainder by 4: 5 gives 1, 8
// gives 0 and 6 gives 2. The price goes into the energy place.
TEST_F(OperationsCalculatorTablesTest, BrokenCardSaveCost) {
    GameParameters::saveEpicCardProduct = 31;
    GameParameters::saveLegendaryCardProduct = 32;
    const auto row = [](int32_t id, int32_t group, int32_t tryIndex, int32_t epic, int32_t legendary,
                        int32_t chance) {
        return RowOf<SaveCardData>({{"id", id}, {"ab_test_group", group}, {"try", tryIndex}, {"e_card_cost", epic},
                                    {"l_card_cost", legendary}, {"success_chance", chance}});
    };
    int32_t chance = -1;
    int32_t product = -1;
    // The table is still empty here. That is an error even for a card that could be saved, because
    // there is no last row to fall back on.
    EXPECT_THROW(Calc::GetBrokenCardSaveCost(account, 4, 0, chance, product), korv::InvalidDataException);
    // Group 1 has three rows and group 0 two, with different numbers in every row, so the result
    // shows which row was read. Group 2 has none, which forces the search over the whole table:
    // try 5 then ends at row 5 with 96 and 60.
    FillTable<SaveCardDB>({row(1, 1, 0, 10, 20, 50), row(2, 1, 1, 11, 21, 40), row(3, 1, 2, 12, 22, 30),
                          row(4, 0, 0, 90, 95, 70), row(5, 0, 1, 91, 96, 60)});
    struct Case {
        int32_t accountId, cardId, tryIndex;
        int32_t energy, product, chance;
    };
    const std::vector<Case> cases = {
        {5, 4, 1, 11, 31, 40},  // group 1, try 1, Epic
        {5, 5, 0, 20, 32, 50},  // Legendary
        {5, 5, 7, 22, 32, 30},  // no such try: the group's last row
        {8, 4, 1, 91, 31, 60},  // group 0
        {6, 5, 0, 20, 32, 50},  // group 2 has no rows: all rows, the first with try 0
        {6, 5, 5, 96, 32, 60},  // ... else the last row
        {5, 3, 0, 0, 0, 50},    // a Rare card: no price, still the row's chance
    };
    for (const Case& c : cases) {
        account.id = c.accountId;
        // Both outputs are reset for each case, so a value left from the case before cannot pass
        // for a new one.
        chance = -1;
        product = -1;
        EXPECT_EQ(Calc::GetBrokenCardSaveCost(account, c.cardId, c.tryIndex, chance, product),
                  (Cash{0, 0, c.energy, 0, 0}))
            << "account " << c.accountId << " card " << c.cardId;
        EXPECT_EQ(product, c.product);
        EXPECT_EQ(chance, c.chance);
    }
    // With card 0 the product is set to 0 but the chance is left as it was. A caller must not read
    // the chance as a result in that case.
    chance = 77;
    product = -1;
    EXPECT_EQ(Calc::GetBrokenCardSaveCost(account, 0, 0, chance, product), (Cash{0, 0, 0, 0, 0}));
    EXPECT_EQ(chance, 77);
    EXPECT_EQ(product, 0);
    EXPECT_THROW(Calc::GetBrokenCardSaveCost(account, 77, 0, chance, product), korv::KeyNotFoundException);
}

// Without an account only the rarity decides: Epic and Legendary can be saved, Rare and card 0
// cannot. With an account, canSaveCards must be set as well; it is off by default. An unknown card
// id throws instead of returning false.
TEST_F(OperationsCalculatorTablesTest, WhichBrokenCardsCanBeSaved) {
    EXPECT_TRUE(Calc::IsBrokenCardCanBeSaved(nullptr, 4));
    EXPECT_TRUE(Calc::IsBrokenCardCanBeSaved(nullptr, 5));
    EXPECT_FALSE(Calc::IsBrokenCardCanBeSaved(nullptr, 3));
    EXPECT_FALSE(Calc::IsBrokenCardCanBeSaved(nullptr, 0));
    EXPECT_FALSE(Calc::IsBrokenCardCanBeSaved(&account, 5));
    account.canSaveCards = true;
    EXPECT_TRUE(Calc::IsBrokenCardCanBeSaved(&account, 5));
    EXPECT_THROW(Calc::IsBrokenCardCanBeSaved(&account, 77), korv::KeyNotFoundException);
}

// The product name leads to a reward id, and the items of that reward are summed by type into the
// five cash places. The two gold items give 100 + 20 = 120 in the last place, and the card and the
// lootbox add nothing. Reward 41 has no items and gives zeros, while an unknown product throws.
TEST_F(OperationsCalculatorTablesTest, CashPackOfAnInAppProduct) {
    FillTable<InappsDB>({RowOf<InappData>({{"id", 1}, {"product_id", std::string("gold_small")}, {"reward_id", 40}}),
                        RowOf<InappData>({{"id", 2}, {"product_id", std::string("empty")}, {"reward_id", 41}})});
    const auto item = [](int32_t id, int32_t type, int32_t value) {
        return RowOf<RewardItemData>({{"id", id}, {"reward_id", 40}, {"type", type}, {"value", value}});
    };
    // Gold twice, credits, energy, PvP tokens, parts, and a card and a lootbox that are no cash.
    FillTable<RewardsDB>({item(1, 6, 100), item(2, 2, 5), item(3, 6, 20), item(4, 4, 3), item(5, 5, 2),
                         item(6, 3, 7), item(7, 1, 900), item(8, 15, 4)});
    EXPECT_EQ(Calc::GetCashPack("gold_small"), (Cash{5, 7, 3, 2, 120}));
    EXPECT_EQ(Calc::GetCashPack("empty"), (Cash{0, 0, 0, 0, 0}));
    EXPECT_THROW(Calc::GetCashPack("unknown"), korv::KeyNotFoundException);
}

// The row for the step to a level is the one of the level before: level 2 reads level 1's 100,
// level 4 reads level 3's 250. A rune without a price row returns -1, not an exception, so a
// caller has to check before using it as a price.
TEST_F(OperationsCalculatorTablesTest, ExperienceAndRunePrices) {
    FillTable<LevelExperienceDB>({RowOf<LevelExperienceData>({{"id", 1}, {"level", 1}, {"experience", 100}}),
                                 RowOf<LevelExperienceData>({{"id", 2}, {"level", 3}, {"experience", 250}})});
    EXPECT_EQ(Calc::GetHeroXpToNextLevel(2), 100);
    EXPECT_EQ(Calc::GetHeroXpToNextLevel(4), 250);
    FillTable<CraftRunesSettingsDB>({RowOf<CraftRunesSettingsData>({{"id", 1}, {"rune_id", 2}, {"rune_price", 35}})});
    EXPECT_EQ(Calc::GetRuneCost(2), 35);
    EXPECT_EQ(Calc::GetRuneCost(1), -1);
}

}  // namespace
