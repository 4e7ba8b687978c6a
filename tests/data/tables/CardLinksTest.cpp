// The card queries that read linked rows: the weapon resolved by Link, its
// ammunition, and the unit a spawn card creates.

#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "data/tables/AmmoDB.h"
#include "data/tables/CardFixtures.h"
#include "data/tables/CardsDB.h"
#include "data/tables/UnitsDB.h"
#include "data/tables/WeaponsDB.h"
#include "data/tables/WeaponsVisualDB.h"
#include "rules/units/ServerUnit.h"
#include "support/TableFiles.h"

using namespace KorvaneServer::GameData;
using korv::testing::CardRow;
using korv::testing::Row;

namespace {

// Adds the tables that cards refer to: weapons, their visual rows, ammunition and units. The base
// fixture clears only the card and deck tables, so this class has to clear the four others itself.
class CardLinksTest : public korv::testing::CardTablesTest {
protected:
    void SetUp() override {
        CardTablesTest::SetUp();
        // Visual rows 1 to 3 name weapons 10, 2121 and 99 (absent).
        WeaponsDB::Instance().AddItem(WeaponRow(10, 4, 2));
        // Weapon 10 fires ammunition 4 with attack range 2 (Melee), and weapon 2121 fires
        // ammunition 5 with attack range 1 (Ranged). Only ammunition 4 gets a row.
        WeaponsDB::Instance().AddItem(WeaponRow(2121, 5, 1));
        WeaponsVisualDB::Instance().AddItem(VisualRow(1, 10));
        WeaponsVisualDB::Instance().AddItem(VisualRow(2, 2121));
        WeaponsVisualDB::Instance().AddItem(VisualRow(3, 99));
        AmmoDB::Instance().AddItem(Row({{"id", 4}, {"miss_damage_percent", 30}}));
        // One unit of each kind that the card queries tell apart. The ids 31 to 34 are what the
        // spawn cards name in action_parameter1.
        for (auto [id, type] : std::vector<std::pair<int32_t, KorvaneServer::ServerUnitEnums::UnitType>>{
                 {31, KorvaneServer::ServerUnitEnums::UnitType::Turret}, {32, KorvaneServer::ServerUnitEnums::UnitType::Mine},
                 {33, KorvaneServer::ServerUnitEnums::UnitType::Grenade}, {34, KorvaneServer::ServerUnitEnums::UnitType::Pet}}) {
            UnitData unit;
            unit.id = id;
            unit.type = type;
            units_.push_back(unit);
        }
        UnitsDB::SetItems(units_);
        korv::testing::ReloadFromOwnFile(unitsTable_);
    }
    void TearDown() override {
        // The tables are of different types, so they are cleared through their common interface.
        // The units table is a member here, while the others are reached through Instance().
        for (IDatabase* table : std::initializer_list<IDatabase*>{&WeaponsDB::Instance(), &WeaponsVisualDB::Instance(),
                                                                 &AmmoDB::Instance(), &unitsTable_})
            table->Clear();
        CardTablesTest::TearDown();
    }
    static ValuesMap WeaponRow(int32_t id, int32_t ammo, int32_t attackRange) {
        return Row({{"ammo", ammo}, {"attacks", 1}, {"attack_range", attackRange}, {"damage_type", 0}, {"tags", 0},
                    {"id", id}});
    }
    static ValuesMap VisualRow(int32_t id, int32_t weapon) {
        ValuesMap row = Row({{"data_id", weapon}, {"base_color_id", 0}, {"contour_color_id", 0}, {"metal_color_id", 0}});
        // The row needs a value for each of the columns accessory_1 to accessory_8, since AddItem
        // refuses a row with a column missing.
        for (int i = 1; i <= 8; ++i) row.Set("accessory_" + std::to_string(i), int32_t{0});
        row.Set("id", id);
        return row;
    }
    // The weapon column holds the id of a visual row, not of a weapon. CardWithWeapon(2, 2) leads
    // to visual row 2 and from there to weapon 2121.
    static ValuesMap CardWithWeapon(int32_t id, int32_t weaponId) {
        ValuesMap row = CardRow(id);
        row.Set("weapon", weaponId);
        return row;
    }
    // For a SpawnUnit action, action_parameter1 is the id of the unit; it replaces the 4 that
    // CardRow puts there.
    static ValuesMap SpawnCard(int32_t id, int32_t unitId) {
        ValuesMap row = CardRow(id);
        row.Set("action_type", static_cast<int32_t>(CardData::ActionType::SpawnUnit));
        row.Set("action_parameter1", unitId);
        return row;
    }

    std::vector<UnitData> units_;
    UnitsDB unitsTable_;
    CardsDB cards_;
};

TEST_F(CardLinksTest, LinkGivesEveryCardTheWeaponBehindItsVisualRow) {
    korv::testing::FillTable(cards_, {CardWithWeapon(1, 1), CardWithWeapon(2, 2), CardWithWeapon(3, 3),
                                      CardWithWeapon(4, 0)});
    // Link has to run after FillTable, which loads the rows anew; only then do the cards in the
    // table get their weapon pointers.
    CardsDB::Link();
    struct Case {
        int32_t card;
        const WeaponData* weapon;
        WeaponData::AttackRange range;
        int32_t missDamage;
        bool assault;
    };
    // Card 1 goes through visual row 1 to weapon 10, whose ammunition 4 gives 30 percent. Card 3
    // reaches visual row 3, but weapon 99 doesn't exist; card 4 names visual row 0, which doesn't
    // exist either. Both end with a null weapon, and the queries must still answer, with None, -1
    // and false.
    std::vector<Case> cases = {
        {1, WeaponsDB::Get(10), WeaponData::AttackRange::Melee, 30, false},
        // Weapon 2121 fires ammunition 5, which has no row: no miss-damage percent.
        {2, WeaponsDB::Get(2121), WeaponData::AttackRange::Ranged, -1, true},
        {3, nullptr, WeaponData::AttackRange::None, -1, false},
        {4, nullptr, WeaponData::AttackRange::None, -1, false},
    };
    for (const Case& c : cases) {
        const CardData* card = CardsDB::Get(c.card);
        EXPECT_EQ(card->weapon, c.weapon) << c.card;
        EXPECT_EQ(card->GetAttackRange(), c.range) << c.card;
        EXPECT_EQ(card->IsAssault(), c.assault) << c.card;
        EXPECT_EQ(card->GetMissDamagePercent(), c.missDamage) << c.card;
    }
}

TEST_F(CardLinksTest, SpawnCardsTellTheKindOfTheirUnit) {
    // Cards 5 and 6 are the two ways to have no unit: an action that isn't a spawn, and a spawn
    // card whose unit id is 0. Both give None without an exception, unlike an id that is set but
    // absent from the table.
    korv::testing::FillTable(cards_, {SpawnCard(1, 31), SpawnCard(2, 32), SpawnCard(3, 33), SpawnCard(4, 34),
                                      CardRow(5), SpawnCard(6, 0)});
    struct Case {
        int32_t card;
        KorvaneServer::ServerUnitEnums::UnitType type;
        bool turret, mine, grenade, companion;
    };
    std::vector<Case> cases = {
        {1, KorvaneServer::ServerUnitEnums::UnitType::Turret, true, false, false, false},
        {2, KorvaneServer::ServerUnitEnums::UnitType::Mine, false, true, false, false},
        {3, KorvaneServer::ServerUnitEnums::UnitType::Grenade, false, false, true, false},
        {4, KorvaneServer::ServerUnitEnums::UnitType::Pet, false, false, false, true},
        {5, KorvaneServer::ServerUnitEnums::UnitType::None, false, false, false, false},
        {6, KorvaneServer::ServerUnitEnums::UnitType::None, false, false, false, false},
    };
    for (const Case& c : cases) {
        const CardData* card = CardsDB::Get(c.card);
        EXPECT_EQ(card->GetSpawnUnitType(), c.type) << c.card;
        EXPECT_EQ(card->IsSpawnTurret(), c.turret) << c.card;
        EXPECT_EQ(card->IsMinePlanting(), c.mine) << c.card;
        EXPECT_EQ(card->IsThrowGrenade(), c.grenade) << c.card;
        EXPECT_EQ(card->IsSpawnCompanion(), c.companion) << c.card;
    }
    EXPECT_EQ(CardsDB::Get(1)->GetSpawnUnitDataId(), 31);
    // Card 5 has 4 in action_parameter1, so the answer 0 shows that the action type is looked at
    // before the parameter is taken as a unit id.
    EXPECT_EQ(CardsDB::Get(5)->GetSpawnUnitDataId(), 0);
}

TEST_F(CardLinksTest, SpawnOfAnAbsentUnitIsAClearError) {
    // Filling the table succeeds although unit 77 doesn't exist; the reference is followed only
    // when the card is asked for its unit type.
    korv::testing::FillTable(cards_, {SpawnCard(7, 77)});
    try {
        CardsDB::Get(7)->GetSpawnUnitType();
        FAIL() << "no exception";
    } catch (const korv::KeyNotFoundException& e) {
        // The card's text depends on the defaults of CardRow: the name "Card" and rarity 2,
        // written as Rare.
        EXPECT_STREQ(e.what(),
                     "Card CardData(card_id: 7; name: 'Card'; rarity: Rare;) spawns unit 77, which is not in the units "
                     "table");
    }
    // The failed lookup is also logged as an error, which the sink created in the base SetUp has
    // captured.
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "Requested unit data not found: 77"));
}

}  // namespace
