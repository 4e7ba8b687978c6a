/*
 * Checks that the table gathers its rows by group id and lists them in load order, that saving
 * gives back the same bytes, and that clearing removes the groups along with the rows.
 */
#include <gtest/gtest.h>

#include "data/tables/CardFixtures.h"
#include "data/tables/CardTypesGroupedDB.h"

using KorvaneServer::GameData::CardTypesGroupedData;
using KorvaneServer::GameData::CardTypesGroupedDB;
using korv::testing::FillTable;
using korv::testing::SaveToBytes;

namespace {

using Weapon = CardTypesGroupedData::WeaponInCardGroupType;

ValuesMap GroupRow(int32_t id, int32_t group, int32_t cardType, Weapon weapon) {
    ValuesMap row;
    row.Set("group_id", group);
    row.Set("card_type", cardType);
    row.Set("weapon_in_card", static_cast<int32_t>(weapon));
    row.Set("id", id);
    return row;
}

class CardTypesGroupedDBTest : public korv::testing::CardTablesTest {};

TEST_F(CardTypesGroupedDBTest, GroupsListTheirRowsInLoadOrder) {
    auto& table = CardTypesGroupedDB::Instance();
    // Rows 1 and 3 share group 7 with a row of group 8 between them, so a group can't be just a
    // run of neighbouring rows.
    korv::Bytes file = FillTable(table, {GroupRow(1, 7, 2, Weapon::ONLY_WEAPON), GroupRow(2, 8, 0, Weapon::NO_WEAPON),
                                         GroupRow(3, 7, -1, Weapon::ANY)});
    EXPECT_EQ(SaveToBytes(table), file);

    const auto* group = CardTypesGroupedDB::GetCardGroup(7);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->size(), 2u);
    // The group points to the table's own row, not to a copy.
    EXPECT_EQ((*group)[0], CardTypesGroupedDB::Get(1));
    EXPECT_EQ((*group)[1]->cardType, -1);
    EXPECT_EQ((*group)[1]->weaponInCard, Weapon::ANY);
    EXPECT_EQ(CardTypesGroupedDB::GetCardGroup(9), nullptr);

    table.Clear();
    EXPECT_EQ(CardTypesGroupedDB::GetCardGroup(7), nullptr);
}

}  // namespace
