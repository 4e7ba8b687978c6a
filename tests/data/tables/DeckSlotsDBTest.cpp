/*
 * Checks two small tables filled from import rows: the price lookup of DeckSlotsDB by slot number
 * and the saved form of DoubleCardDB. FillTable puts the rows in and returns the table's file, and
 * the assertions then read the table back.
 */
#include <gtest/gtest.h>

#include "data/tables/CardFixtures.h"
#include "data/tables/DeckSlotsDB.h"
#include "data/tables/DoubleCardDB.h"

using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::DeckSlotsDB;
using KorvaneServer::GameData::DoubleCardDB;
using korv::testing::FillTable;
using korv::testing::SaveToBytes;

namespace {

ValuesMap SlotRow(int32_t id, int32_t slot, int32_t priceType, int32_t price, int32_t reward) {
    ValuesMap row;
    row.Set("slot_number", slot);
    row.Set("price_type", priceType);
    row.Set("price_value", price);
    row.Set("reward_id", reward);
    row.Set("id", id);
    return row;
}

class DeckSlotsDBTest : public korv::testing::CardTablesTest {};

TEST_F(DeckSlotsDBTest, SlotPricesWithAFreeSlotForMissingNumbers) {
    auto& table = DeckSlotsDB::Instance();
    // Rows 1 and 3 both describe slot 2 with different prices, which sets up the duplicate case
    // below.
    FillTable(table, {SlotRow(1, 2, 1, 500, 0), SlotRow(2, 3, 0, 17, 40), SlotRow(3, 2, 2, 9, 0)});
    struct Case {
        int32_t slot;
        int32_t id, priceType, price, reward;
    };
    // Slot 2 gives row 1 with price 500, so the first of two rows wins over the later price 9.
    // Slot 5 has no row and gets id 0, price type 5, price 0 and reward 666.
    for (const Case& c : std::vector<Case>{{2, 1, 1, 500, 0}, {3, 2, 0, 17, 40}, {5, 0, 5, 0, 666}}) {
        auto row = table.GetDataForSlot(c.slot);
        EXPECT_EQ(row.deckSlotNumber, c.slot);
        EXPECT_EQ(row.id, c.id) << c.slot;
        EXPECT_EQ(row.priceType, c.priceType) << c.slot;
        EXPECT_EQ(row.priceValue, c.price) << c.slot;
        EXPECT_EQ(row.rewardId, c.reward) << c.slot;
    }
    // The free slot is not stored.
    EXPECT_EQ(DeckSlotsDB::Count(), 3);
}

TEST_F(DeckSlotsDBTest, DoubleCardRowsLoadBackByteIdentical) {
    ValuesMap row;
    row.Set("card_rarity", int32_t{3});
    row.Set("min_card_level", int32_t{1});
    row.Set("max_card_level", int32_t{4});
    row.Set("min_double_index", int32_t{0});
    row.Set("max_double_index", int32_t{2});
    row.Set("inapp_product", int32_t{12});
    row.Set("id", int32_t{5});
    auto& table = DoubleCardDB::Instance();
    korv::Bytes file = FillTable(table, {row});
    EXPECT_EQ(SaveToBytes(table), file);
    // The imported number 3 must read back as the enum value Epic.
    EXPECT_EQ(DoubleCardDB::Get(5)->rarity, CardData::Rarity::Epic);
    EXPECT_EQ(DoubleCardDB::Get(5)->product, 12);
}

}  // namespace
