/*
 * Checks the units table from both of its sources, rows and binary files. Rows go in through
 * AddItem and are merged by id, files go through save and load helpers, and the results are read
 * back with the static lookups of UnitsDB. Because those lookups see what was added through an
 * instance, the contents are shared and have to be cleared around each test. Further tests pin the
 * byte layout, the choice of a level entry and the errors for damaged files.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "account/AccountData.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "data/serialization/BinaryWriter.h"
#include "data/tables/UnitsDB.h"
#include "rules/ai/Brain.h"
#include "rules/units/ServerUnit.h"
#include "support/TableFiles.h"

using KorvaneServer::GameData::UnitData;
using KorvaneServer::GameData::UnitsDB;
using korv::Bytes;
using UnitType = KorvaneServer::ServerUnitEnums::UnitType;
using Behavior = KorvaneServer::AI::Brain::AgressiveBehaviorType;
using PlayerUnits = KorvaneServer::GameData::AccountData::PlayerUnits;

namespace {

// A row of the units table: the definition columns and one level entry.
ValuesMap UnitRow(int32_t id, int32_t level, int32_t deck, int32_t aiDifficulty, const std::string& name = "Grunt") {
    ValuesMap row;
    row.Set("id", id);
    row.Set("unit_type", 7);
    row.Set("health", 40);
    row.Set("move_points", 3);
    row.Set("death_card", 0);
    row.Set("defence_points", 1);
    row.Set("visibility_range", 6);
    row.Set("name", name);
    // The enumeration columns hold plain numbers. The first test reads this -1 back as
    // PlayerUnits::None, the unit type 7 as UnitWithAI and the behaviour 2 as Virelak.
    row.Set("player_unit_type", -1);
    row.Set("equiped_card", 101);
    row.Set("size", 1);
    row.Set("default_prefab_id", 21);
    row.Set("unit_level", level);
    row.Set("deck_id", deck);
    row.Set("ai_difficulty", aiDifficulty);
    row.Set("max_health_coeff1", 0.1f);
    // One third has no exact binary form, so a detour through decimal text or another precision
    // could change its bits, which the save and load test would notice.
    row.Set("max_health_coeff2", 1.0f / 3.0f);
    row.Set("aggressive_behavior_type", 2);
    row.Set("equiped_card2", 0);
    return row;
}

class UnitsDBTest : public ::testing::Test {
protected:
    UnitsDB table_;
    // Declared after table_, so it is destroyed first and its pointer to the table is still valid
    // at that moment.
    korv::testing::ClearedTables cleared_{&table_};
    CapturingLogSink log_;

    // A units file: version byte, count, then the records the callback writes.
    template <class WriteRecords>
    static Bytes UnitsFile(uint8_t version, int32_t count, WriteRecords&& writeRecords) {
        korv::MemoryStream stream;
        korv::BinaryWriter writer(stream);
        // The width of each argument decides how many bytes are written: one for the version, four
        // for the count. Literals passed by the callback need an explicit type for the same
        // reason.
        writer.Write(version);
        writer.Write(count);
        writeRecords(writer);
        return stream.ToArray();
    }
};

TEST_F(UnitsDBTest, RowsOfOneIdMakeOneDefinitionWithItsLevelEntries) {
    table_.AddItem(UnitRow(7, 1, 10, 0));
    table_.AddItem(UnitRow(7, 5, 11, 1, "ignored: only the first row of an id sets the definition"));
    // Level 0 with deck 0 and difficulty 0 adds no level entry. Id 7 therefore keeps the two
    // entries from the rows above, while id 8, which has only such a row, still gets a definition,
    // with empty lists.
    table_.AddItem(UnitRow(7, 0, 0, 0));
    table_.AddItem(UnitRow(8, 0, 0, 0));

    const UnitData* unit = UnitsDB::Get(7);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->levels, (std::vector<int32_t>{1, 5}));
    // The three lists run in parallel: index 1 in each belongs to the row with level 5, deck 11
    // and difficulty 1.
    EXPECT_EQ(unit->decks, (std::vector<int32_t>{10, 11}));
    EXPECT_EQ(unit->aiDifficulties, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(unit->name, "Grunt");
    EXPECT_EQ(unit->type, UnitType::UnitWithAI);
    EXPECT_EQ(unit->playerUnitType, PlayerUnits::None);
    EXPECT_EQ(unit->agressiveBehaviorType, Behavior::Virelak);
    EXPECT_EQ(unit->equipedCard, 101);
    EXPECT_FLOAT_EQ(unit->maxHealthCoeff2, 1.0f / 3.0f);
    EXPECT_TRUE(UnitsDB::Get(8)->levels.empty());
    EXPECT_EQ(UnitsDB::Count(), 2);
}

TEST_F(UnitsDBTest, CoefficientColumnMayHoldAnInteger) {
    ValuesMap row = UnitRow(3, 0, 0, 0);
    // Replaces the float from UnitRow with an int32 value, which the table must convert to 2.0f
    // rather than refuse as a wrong type.
    row.Set("max_health_coeff1", 2);
    table_.AddItem(row);
    EXPECT_EQ(UnitsDB::Get(3)->maxHealthCoeff1, 2.0f);
}

// The two faults raise different exceptions, and neither may leave a half-built definition behind.
// One count at the end covers both rows, since each of them would have created id 3.
TEST_F(UnitsDBTest, RowWithAMissingOrMistypedColumnAddsNothing) {
    ValuesMap missing = UnitRow(3, 1, 1, 1);
    missing.Remove("deck_id");
    EXPECT_THROW(table_.AddItem(missing), korv::KeyNotFoundException);
    ValuesMap mistyped = UnitRow(3, 1, 1, 1);
    mistyped.Set("health", std::string("forty"));
    EXPECT_THROW(table_.AddItem(mistyped), korv::InvalidCastException);
    EXPECT_EQ(UnitsDB::Count(), 0);
}

// The expected value is an index into the thresholds, not a level, and -1 means that no threshold
// is low enough.
struct LevelEntryCase {
    std::vector<int32_t> thresholds;
    int32_t unitLevel;
    int32_t expected;
};

class UnitLevelEntryTest : public ::testing::TestWithParam<LevelEntryCase> {};

TEST_P(UnitLevelEntryTest, HighestThresholdNotAboveTheLevelWins) {
    // Only the levels are set, so the lookup has to work from the thresholds alone, without the
    // deck and difficulty lists.
    UnitData unit;
    unit.levels = GetParam().thresholds;
    EXPECT_EQ(unit.GetLevelEntryIndex(GetParam().unitLevel), GetParam().expected);
}

// With thresholds 1 and 5, level 4 gives index 0 because 5 is still too high, level 5 gives index
// 1, and level 0 gives -1. In the unsorted list 5, 1, level 6 gives index 0, so a search may not
// simply take the last match.
INSTANTIATE_TEST_SUITE_P(Cases, UnitLevelEntryTest,
                         ::testing::Values(LevelEntryCase{{1, 5}, 0, -1}, LevelEntryCase{{1, 5}, 1, 0},
                                           LevelEntryCase{{1, 5}, 4, 0}, LevelEntryCase{{1, 5}, 5, 1},
                                           LevelEntryCase{{1, 5}, 50, 1}, LevelEntryCase{{1, 5, 10}, 7, 1},
                                           // the first of repeated thresholds
                                           LevelEntryCase{{1, 3, 3}, 4, 1},
                                           // not sorted: the highest, wherever it stands
                                           LevelEntryCase{{5, 1}, 6, 0}, LevelEntryCase{{5, 1}, 2, 1},
                                           LevelEntryCase{{}, 3, -1}, LevelEntryCase{{0}, 0, 0}),
                         [](const ::testing::TestParamInfo<LevelEntryCase>& info) {
                             // Builds names such as levels_1_5_at_4. They must be unique, so a
                             // list and level may be paired only once, and a negative number would
                             // put a minus sign into the name, which GoogleTest does not accept.
                             std::string name = "levels";
                             for (int32_t threshold : info.param.thresholds) name += "_" + std::to_string(threshold);
                             return name + "_at_" + std::to_string(info.param.unitLevel);
                         });

TEST_F(UnitsDBTest, SavedFileLoadsBackByteIdenticalWithCoefficientsBitForBit) {
    table_.AddItem(UnitRow(21, 1, 210, 40));
    table_.AddItem(UnitRow(21, 4, 211, 70));
    table_.AddItem(UnitRow(1, 0, 0, 0, "Hero in power armour"));
    table_.AddItem(UnitRow(33, 0, 0, 0, ""));
    // A copy rather than a pointer, so the values from before the reload stay available whatever
    // happens to the stored record.
    UnitData before = *UnitsDB::Get(21);

    const Bytes saved = korv::testing::ReloadFromOwnFile(table_);

    // Saving the loaded table again must give the same bytes, which also covers fields that are
    // not compared one by one below.
    EXPECT_EQ(korv::testing::SaveToBytes(table_), saved);
    std::vector<int32_t> ids;
    for (const UnitData* unit : UnitsDB::Iterator()) ids.push_back(unit->id);
    // Iteration follows the order in which the ids were first added, not their numeric order, and
    // the second row of 21 adds no second unit.
    EXPECT_EQ(ids, (std::vector<int32_t>{21, 1, 33}));
    const UnitData* after = UnitsDB::Get(21);
    EXPECT_EQ(after->levels, before.levels);
    EXPECT_EQ(after->decks, before.decks);
    EXPECT_EQ(after->aiDifficulties, before.aiDifficulties);
    // Comparing bytes is stricter than comparing floats, where 0.0f equals -0.0f although their
    // bits differ.
    EXPECT_EQ(std::memcmp(&after->maxHealthCoeff1, &before.maxHealthCoeff1, sizeof(float)), 0);
    EXPECT_EQ(std::memcmp(&after->maxHealthCoeff2, &before.maxHealthCoeff2, sizeof(float)), 0);
    EXPECT_EQ(UnitsDB::Get(1)->name, "Hero in power armour");
}

TEST_F(UnitsDBTest, RecordHoldsTheFieldsInFileOrder) {
    UnitData unit;
    // Four different bytes make the byte order visible: the file must hold 4, 3, 2, 1, the lowest
    // byte first.
    unit.id = 0x01020304;
    unit.type = UnitType::Turret;
    unit.health = 5;
    unit.movePoints = 6;
    unit.deathCard = 7;
    unit.defencePoints = 8;
    unit.visibilityRange = 9;
    unit.name = "T";
    unit.playerUnitType = PlayerUnits::ForcedMate;
    unit.equipedCard = 10;
    unit.size = 2;
    unit.defaultPrefabId = 11;
    unit.levels = {1};
    unit.decks = {12};
    unit.aiDifficulties = {13};
    unit.maxHealthCoeff1 = 1.0f;
    unit.maxHealthCoeff2 = -2.0f;
    unit.agressiveBehaviorType = Behavior::VexiteLordGates;
    unit.equipedCard2 = 14;
    UnitsDB::SetItems({unit});

    // Integers take four bytes, while the unit type and the behaviour take one each. The name is
    // preceded by its length, and a single count stands before the level, deck and difficulty of
    // the entries. Changing a width or the order here means that existing version 3 files no
    // longer load correctly.
    const Bytes expected = {3,          1,  0, 0, 0,                              // version, count
                            4,          3,  2, 1, 12,                             // id, type
                            5,          0,  0, 0, 6, 0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0, 9, 0, 0, 0,
                            1,          'T',                                      // name
                            0xFE,       0xFF, 0xFF, 0xFF,                         // player unit type -2
                            10,         0,  0, 0, 2, 0, 0, 0, 11, 0, 0, 0,
                            1,          0,  0, 0, 1, 0, 0, 0, 12, 0, 0, 0, 13, 0, 0, 0,  // one entry
                            0,          0,  0x80, 0x3F, 0, 0, 0, 0xC0,           // 1.0f, -2.0f
                            5,                                                    // boss behaviour
                            14,         0,  0, 0};
    EXPECT_EQ(korv::testing::SaveToBytes(table_), expected);
}

TEST_F(UnitsDBTest, LevelEntriesOfUnequalLengthAreNotWritten) {
    UnitData unit;
    unit.id = 4;
    // The file has just one count for all three lists, so two levels with one deck and one
    // difficulty cannot be represented. Saving must throw instead of writing a record that reads
    // back shifted.
    unit.levels = {1, 2};
    unit.decks = {3};
    unit.aiDifficulties = {4};
    UnitsDB::SetItems({unit});
    EXPECT_THROW(korv::testing::SaveToBytes(table_), korv::InvalidOperationException);
}

TEST_F(UnitsDBTest, EnumerationValuesAreKeptAsRead) {
    UnitData unit;
    unit.id = 9;
    // None of the three numbers is checked against the known enumerators on loading. 200 and 77
    // have to fit into the single byte these fields get in the file, whereas the player unit type
    // has four.
    unit.type = static_cast<UnitType>(200);
    unit.agressiveBehaviorType = static_cast<Behavior>(77);
    unit.playerUnitType = static_cast<PlayerUnits>(99);
    UnitsDB::SetItems({unit});
    korv::testing::ReloadFromOwnFile(table_);
    EXPECT_EQ(static_cast<int>(UnitsDB::Get(9)->type), 200);
    EXPECT_EQ(static_cast<int>(UnitsDB::Get(9)->agressiveBehaviorType), 77);
    EXPECT_EQ(static_cast<int>(UnitsDB::Get(9)->playerUnitType), 99);
}

TEST_F(UnitsDBTest, LoadAddsToTheTableAndALaterRecordReplacesInPlace) {
    table_.AddItem(UnitRow(1, 0, 0, 0, "first"));
    table_.AddItem(UnitRow(2, 0, 0, 0, "second"));
    const Bytes file = korv::testing::SaveToBytes(table_);
    // The file now holds ids 1 and 2. Emptying the table lets it start from a different state,
    // with an older id 2 and an id 5 that the file does not know.
    table_.Clear();
    table_.AddItem(UnitRow(2, 0, 0, 0, "old second"));
    table_.AddItem(UnitRow(5, 0, 0, 0, "kept"));

    korv::testing::LoadFromBytes(table_, file);

    std::vector<std::string> names;
    for (const UnitData* unit : UnitsDB::Iterator()) names.push_back(unit->name);
    // Id 2 is overwritten where it stands, id 5 is untouched, and id 1 is new and goes to the end.
    EXPECT_EQ(names, (std::vector<std::string>{"second", "kept", "first"}));
}

TEST_F(UnitsDBTest, WrongVersionIsLoggedAndLeavesTheTableAsItWas) {
    table_.AddItem(UnitRow(1, 0, 0, 0, "kept"));
    // The body is cut off after the id. A loader that read on after the version mismatch would run
    // out of bytes and throw, so the test also shows that it stops at the version.
    const Bytes file = UnitsFile(2, 1, [](korv::BinaryWriter& w) { w.Write(int32_t{99}); });

    korv::testing::LoadFromBytes(table_, file);

    EXPECT_EQ(log_.Messages(LogLevel::Error), (std::vector<std::string>{"Units data has wrong version: 2, expected: 3"}));
    // Asserted rather than expected, because the next line dereferences the lookup result.
    ASSERT_EQ(UnitsDB::Count(), 1);
    EXPECT_EQ(UnitsDB::Get(1)->name, "kept");
}

TEST_F(UnitsDBTest, MissingUnitIsLoggedAndNull) {
    EXPECT_EQ(UnitsDB::Get(99), nullptr);
    EXPECT_EQ(log_.Messages(LogLevel::Error), (std::vector<std::string>{"Requested unit data not found: 99"}));
}

struct BadFileCase {
    const char* name;
    Bytes file;
    const char* message;  // part of the error; empty for the stream's own end-of-stream error
    // Most cases end in this type, so only the negative counts name another. It is not consulted
    // when the message is empty.
    const char* kind = "EndOfStreamException";
};

// Builds a version 3 file that breaks off at a chosen point. The trailing zero bytes come directly
// after the last count written, so their number is exactly the number of bytes left that the error
// message must quote.
Bytes FileOf(int32_t count, int32_t entryCount, size_t trailingBytes) {
    korv::MemoryStream stream;
    korv::BinaryWriter w(stream);
    w.Write(uint8_t{3});
    w.Write(count);
    // INT32_MIN marks a file without any record: the header is followed by the trailing bytes
    // alone. Other values, negative ones included, are written as the entry count.
    if (entryCount != INT32_MIN) {
        w.Write(int32_t{42});  // id
        w.Write(uint8_t{0});
        // The five integers from health to visibility range. After the name, the four from player
        // unit type to default prefab id follow, which brings the reader to the entry count.
        for (int i = 0; i < 5; ++i) w.Write(int32_t{0});
        w.Write(std::string("x"));
        for (int i = 0; i < 4; ++i) w.Write(int32_t{0});
        w.Write(entryCount);
    }
    for (size_t i = 0; i < trailingBytes; ++i) w.Write(uint8_t{0});
    return stream.ToArray();
}

class UnitsBadFileTest : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(UnitsBadFileTest, IsRefusedWithAClearError) {
    UnitsDB table;
    korv::testing::ClearedTables cleared{&table};
    const BadFileCase& c = GetParam();
    // Running out of bytes in the middle of a field is reported by the stream itself, so only the
    // exception type is compared there.
    if (std::string(c.message).empty()) {
        EXPECT_THROW(korv::testing::LoadFromBytes(table, c.file), korv::EndOfStreamException);
        return;
    }
    try {
        korv::testing::LoadFromBytes(table, c.file);
        FAIL() << "no error";
    } catch (const korv::Exception& e) {
        EXPECT_STREQ(e.TypeName(), c.kind);
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

// An entry takes 12 bytes, so 3 entries need 36 and cannot fit into 30. In the truncated record
// the one entry fits into the 17 bytes, but the 5 left over are too few for the 13 bytes of
// coefficients, behaviour and second card. Negative counts must be refused as invalid data, not as
// a short file.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnitsBadFileTest,
    ::testing::Values(BadFileCase{"negative_unit_count", FileOf(-1, INT32_MIN, 0), "Negative count -1 for UnitsDB units",
                                  "InvalidDataException"},
                      BadFileCase{"unit_count_beyond_the_bytes_left", FileOf(1000, INT32_MIN, 100),
                                  "Count 1000 for UnitsDB units exceeds the 100 bytes left"},
                      BadFileCase{"negative_entry_count", FileOf(1, -5, 20),
                                  "Negative count -5 for UnitsDB unit 42 level entries", "InvalidDataException"},
                      BadFileCase{"entry_count_beyond_the_bytes_left", FileOf(1, 3, 30),
                                  "Count 3 for UnitsDB unit 42 level entries exceeds the 30 bytes left"},
                      BadFileCase{"truncated_record", FileOf(1, 1, 17), ""},
                      BadFileCase{"empty_file", Bytes{}, ""}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

}  // namespace
