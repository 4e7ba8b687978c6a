/*
 * Checks the lookups of the smaller combat tables: buffs, armour traits, mates, weapons, statuses
 * and others. Tests add rows straight to the shared table instances and then ask the static
 * lookups. Some first pass a table through ReloadFromOwnFile, so that the indexes are tested as
 * built from a file and not just from added rows. Much of the checking concerns duplicates and
 * gaps: which row wins, and whether an unknown key gives null, an empty list or zero.
 */
#include <gtest/gtest.h>

#include "account/AccountData.h"
#include "data/serialization/Serializer.h"
#include "data/tables/AIDataDB.h"
#include "data/tables/AmmoDB.h"
#include "data/tables/ArmorTraitsDB.h"
#include "data/tables/BuffGroupsDB.h"
#include "data/tables/BuffsDB.h"
#include "data/tables/CharactersDB.h"
#include "data/tables/ColorsDB.h"
#include "data/tables/CoolDownDB.h"
#include "data/tables/MatesDataDB.h"
#include "data/tables/StatusesDB.h"
#include "data/tables/WeaponsDB.h"
#include "data/tables/WeaponsVisualDB.h"
#include "support/TableFiles.h"

using namespace KorvaneServer::GameData;
using korv::testing::ReloadFromOwnFile;
using korv::testing::Row;
using Tags = WeaponData::Tags;

namespace {

// Holds a weapon's tag bits, the bits asked for, and the expected answers to "any of them" and
// "all of them".
struct TagCase {
    int32_t tags;
    int32_t asked;
    bool hasTag;
    bool hasAllTags;
};

class WeaponTagsTest : public ::testing::TestWithParam<TagCase> {};

// A Pistol asked for Kestrun or Pistol has one of the two bits, so HasTag is true and HasAllTags
// false. When no bits are asked for, HasTag is false and HasAllTags is true, because nothing is
// missing.
TEST_P(WeaponTagsTest, AnyAndAllBits) {
    WeaponData weapon;
    weapon.tags = GetParam().tags;
    EXPECT_EQ(weapon.HasTag(GetParam().asked), GetParam().hasTag);
    EXPECT_EQ(weapon.HasAllTags(GetParam().asked), GetParam().hasAllTags);
}

INSTANTIATE_TEST_SUITE_P(Cases, WeaponTagsTest,
                         ::testing::Values(TagCase{static_cast<int32_t>(Tags::Pistol), Tags::Kestrun | Tags::Pistol, true, false},
                                           TagCase{Tags::Kestrun | Tags::Pistol | Tags::Knife, Tags::Kestrun | Tags::Pistol,
                                                   true, true},
                                           TagCase{static_cast<int32_t>(Tags::Sword), Tags::Kestrun | Tags::Pistol, false,
                                                   false},
                                           TagCase{0, 0, false, true}, TagCase{Tags::HandFlamer | Tags::Flamer, 0, false, true}),
                         [](const ::testing::TestParamInfo<TagCase>& info) {
                             // The two numbers form the test name, so a new case must not repeat
                             // an existing pair of them.
                             return "tags_" + std::to_string(info.param.tags) + "_asked_" +
                                    std::to_string(info.param.asked);
                         });

class CombatTablesTest : public ::testing::Test {
protected:
    // The tables are single shared instances, so rows would otherwise carry over between tests. A
    // test that fills another table needs to have it added to this list.
    korv::testing::ClearedTables cleared_{&BuffsDB::Instance(),      &BuffGroupsDB::Instance(), &ArmorTraitsDB::Instance(),
                                          &WeaponsDB::Instance(),    &WeaponsVisualDB::Instance(), &AmmoDB::Instance(),
                                          &ColorsDB::Instance(),     &StatusesDB::Instance(),   &CharactersDB::Instance(),
                                          &MatesDataDB::Instance(),  &AIDataDB::Instance(),     &CoolDownDB::Instance()};

    static void AddBuff(int32_t id) {
        // The card id is made from the buff id, so buff 7 has card 307 and the test can tell that
        // the right record was found.
        BuffsDB::Instance().AddItem(Row({{"id", id}, {"condition_type", 0}, {"event_type", 4}, {"use_type", 0},
                                         {"special_type", 0}, {"card_id", 300 + id}, {"value", 0}, {"use_count", -1}}));
    }
    static void AddBuffGroupRow(int32_t id, int32_t group, int32_t buff) {
        BuffGroupsDB::Instance().AddItem(Row({{"id", id}, {"buff_group", group}, {"buff_id", buff}}));
    }
    static void AddMate(int32_t id, int32_t mateIndex, int32_t unitId, int32_t mateType) {
        MatesDataDB::Instance().AddItem(Row({{"id", id}, {"mate_index", mateIndex}, {"unit_id", unitId},
                                             {"portrait_name", std::string("p")}, {"mate_type", mateType},
                                             {"icon_index", 0}, {"armor_loc_key", std::string("")}, {"mate_order", id}}));
    }
};

// Group 3 has rows for buffs 7, 7, 99 and 8. The repeat is dropped and 99 is not a known buff,
// which leaves 7 and 8.
TEST_F(CombatTablesTest, BuffGroupListsEachKnownBuffOnceAndSurvivesTheFileRoundTrip) {
    AddBuff(7);
    AddBuff(8);
    AddBuffGroupRow(1, 3, 7);
    AddBuffGroupRow(2, 3, 7);
    AddBuffGroupRow(3, 3, 99);
    AddBuffGroupRow(4, 3, 8);
    AddBuffGroupRow(5, 4, 99);
    // Buffs are reloaded before the groups, because a group's list points at buff records.
    ReloadFromOwnFile(BuffsDB::Instance());
    ReloadFromOwnFile(BuffGroupsDB::Instance());

    const auto* group = BuffGroupsDB::GetBuffsByGroup(3);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->size(), 2u);
    EXPECT_EQ((*group)[0]->id, 7);
    EXPECT_EQ((*group)[0]->cardId, 307);
    EXPECT_EQ((*group)[1]->id, 8);
    // Group 4 has a row, but its buff is unknown, so its list is empty; group 5 has no row at all
    // and gives null. Callers have to handle both.
    ASSERT_NE(BuffGroupsDB::GetBuffsByGroup(4), nullptr);
    EXPECT_TRUE(BuffGroupsDB::GetBuffsByGroup(4)->empty());
    EXPECT_EQ(BuffGroupsDB::GetBuffsByGroup(5), nullptr);

    // Clearing must empty the group index as well, or it would keep pointers to old buffs.
    BuffGroupsDB::Instance().Clear();
    EXPECT_EQ(BuffGroupsDB::GetBuffsByGroup(3), nullptr);
}

TEST_F(CombatTablesTest, ArmorTraitsListEachUpgradeOnceInRowOrder) {
    auto add = [](int32_t id, int32_t armor, int32_t upgrade) {
        ArmorTraitsDB::Instance().AddItem(Row({{"id", id}, {"armor_id", armor}, {"upgrade_id", upgrade}}));
    };
    // Upgrade 50 comes before 40 and is repeated, so the expected 50, 40 shows both row order and
    // the dropped repeat. Armour id 2 is Scout.
    add(1, 2, 50);
    add(2, 2, 40);
    add(3, 2, 50);
    add(4, 0, 10);
    ReloadFromOwnFile(ArmorTraitsDB::Instance());

    ASSERT_NE(ArmorTraitsDB::GetTraitUpgradesByArmor(AccountData::ArmorType::Scout), nullptr);
    EXPECT_EQ(*ArmorTraitsDB::GetTraitUpgradesByArmor(AccountData::ArmorType::Scout), (std::vector<int32_t>{50, 40}));
    EXPECT_EQ(ArmorTraitsDB::GetTraitUpgradesByArmor(AccountData::ArmorType::Skyleader), nullptr);
}

TEST_F(CombatTablesTest, MatesAreIndexedByMateIndexAndUnitIdTheLaterRowWinning) {
    AddMate(1, 0, 11, 0);
    // Rows 2 and 3 share mate index 1. The later one wins that index, but row 2 can still be found
    // by its own unit id 12.
    AddMate(2, 1, 12, 2);
    AddMate(3, 1, 13, 1);
    ReloadFromOwnFile(MatesDataDB::Instance());

    EXPECT_EQ(MatesDataDB::GetByIndex(0)->UnitId, 11);
    EXPECT_EQ(MatesDataDB::GetByIndex(1)->id, 3);
    EXPECT_EQ(MatesDataDB::GetByUnitId(12)->id, 2);
    EXPECT_EQ(MatesDataDB::GetByUnitId(13)->MateType, MateType::PROGRESS);
    EXPECT_EQ(MatesDataDB::GetByIndex(5), nullptr);
    // The lookup by unit id must be emptied together with the rows.
    MatesDataDB::Instance().Clear();
    EXPECT_EQ(MatesDataDB::GetByUnitId(11), nullptr);
}

TEST_F(CombatTablesTest, ColourChannelsAndCubemapIntensity) {
    ColorData color;
    color.red = 255;
    color.green = 128;
    color.blue = 0;
    color.cubemapIntensity = 2500;
    // Channels are divided by 255 and alpha is fixed at 1. Exact comparison works because the
    // expected value uses the same division.
    EXPECT_EQ(color.GetColor(), (std::array<float, 4>{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
    // Intensity is stored in ten-thousandths: 2500 gives 0.25, which a float holds exactly.
    EXPECT_EQ(color.GetCubemapIntensity(), 0.25f);
}

TEST_F(CombatTablesTest, TextKeysMatchIgnoringCaseFirstRowWinning) {
    AIDataDB::Instance().AddItem(Row({{"id", 1}, {"str_id", std::string("boss")}, {"data", std::string("first")}}));
    AIDataDB::Instance().AddItem(Row({{"id", 2}, {"str_id", std::string("BOSS")}, {"data", std::string("second")}}));
    CoolDownDB::Instance().AddItem(Row({{"id", 1}, {"str_id", std::string("Revive")}, {"timeout_sec", 60}, {"price", 5}}));

    // Both rows match "Boss" when case is ignored, and the first one is returned. "Bos" finds
    // nothing, so the whole key has to match and not just its start.
    EXPECT_EQ(AIDataDB::TryGetByStrId("Boss"), std::optional<std::string>("first"));
    EXPECT_EQ(AIDataDB::TryGetByStrId("Bos"), std::nullopt);
    ASSERT_NE(CoolDownDB::TryGetByStrId("rEVIVE"), nullptr);
    EXPECT_EQ(CoolDownDB::TryGetByStrId("rEVIVE")->timeoutSeconds, 60);
    EXPECT_EQ(CoolDownDB::TryGetByStrId("Revive2"), nullptr);
}

TEST_F(CombatTablesTest, StatusSignOfTheFirstRowOrZero) {
    auto add = [](int32_t id, int32_t status, int32_t sign) {
        StatusesDB::Instance().AddItem(Row({{"id", id}, {"status_type", status}, {"status_sign", sign}}));
    };
    // Status 4 has two rows, with signs 2 and 1; the first decides. A status without a row gives
    // 0.
    add(1, 4, 2);
    add(2, 4, 1);
    EXPECT_EQ(StatusesDB::Instance().GetSignOfStatus(4), 2);
    EXPECT_EQ(StatusesDB::Instance().GetSignOfStatus(8), 0);
}

TEST_F(CombatTablesTest, WeaponOfAVisualRowAndCharactersByModel) {
    WeaponsDB::Instance().AddItem(Row({{"id", 5}, {"ammo", 2}, {"attacks", 1}, {"attack_range", 1}, {"damage_type", 0},
                                       {"tags", 8}}));
    ValuesMap visual = Row({{"id", 50}, {"data_id", 5}, {"base_color_id", 0}, {"contour_color_id", 0}, {"metal_color_id", 0}});
    // The match is placed in the eighth and last accessory column, so a search that stops short
    // would miss it.
    for (int i = 1; i <= 8; ++i) visual.Set("accessory_" + std::to_string(i), i == 8 ? 77 : 0);
    WeaponsVisualDB::Instance().AddItem(visual);
    // The same row is reused for a second visual whose weapon 6 does not exist.
    visual.Set("id", 51);
    visual.Set("data_id", 6);
    WeaponsVisualDB::Instance().AddItem(visual);
    for (int id : {1, 2})
        CharactersDB::Instance().AddItem(Row({{"id", id}, {"name", std::string("c") + std::to_string(id)},
                                              {"description", std::string("")}, {"portrait", std::string("")},
                                              {"default_unit_prefab_id", 21}}));

    EXPECT_EQ(WeaponsVisualDB::GetWeaponData(50)->attackRange, WeaponData::AttackRange::Ranged);
    // Null has two causes here: visual 51 names an absent weapon, and visual 52 is itself absent.
    EXPECT_EQ(WeaponsVisualDB::GetWeaponData(51), nullptr);
    EXPECT_EQ(WeaponsVisualDB::GetWeaponData(52), nullptr);
    EXPECT_TRUE(WeaponsVisualDB::Get(50)->HasAccessory(77));
    EXPECT_FALSE(WeaponsVisualDB::Get(50)->HasAccessory(5));
    // Both characters use prefab 21, and the first row added is returned.
    EXPECT_EQ(CharactersDB::GetByPrefabId(21)->name, "c1");
    EXPECT_EQ(CharactersDB::GetByPrefabId(22), nullptr);
}

TEST_F(CombatTablesTest, AmmoIdIsOneColumnForBothFields) {
    AmmoDB::Instance().AddItem(Row({{"id", 3}, {"miss_damage_percent", 25}}));
    ReloadFromOwnFile(AmmoDB::Instance());
    const AmmoData* ammo = AmmoDB::Get(3);
    // The file and the row have a single id column, which fills both the record's id and its ammo
    // field.
    EXPECT_EQ(ammo->ammo, 3);
    EXPECT_EQ(ammo->missDamagePercent, 25);
    // The key list shows that the shared column is written once, with no separate entry for ammo.
    EXPECT_EQ(KorvaneServer::Utils::Serializer::GetData(*ammo).Keys(), (std::vector<std::string>{"id", "miss_damage_percent"}));
}

}  // namespace
