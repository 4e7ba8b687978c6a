/*
 * Checks how RewardsDB groups reward rows by id and by name, and how a single RewardItemData row
 * classifies itself and survives serialization. Tests on the fixture share six rows loaded through
 * Fill, and compare groups as lists of row ids in load order. Tests of single rows build them
 * directly and need no table. A lookup by text tries the group names first and then reads the text
 * as a group id, which is why the sample rows include a name made of digits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "data/serialization/Serializer.h"
#include "data/tables/RewardsDB.h"
#include "support/TableFixtures.h"

using KorvaneServer::GameData::RewardItemData;
using KorvaneServer::GameData::RewardsDB;
using KorvaneServer::GameData::RewardType;
using KorvaneServer::Utils::Serializer;

namespace {

// The defaults of -1 for valueMax and weight match those of a new RewardItemData, so a short row
// has neither a range nor a weight.
struct Row {
    int32_t id;
    std::string name;
    int32_t group;
    RewardType type = RewardType::Credits;
    int32_t value = 0;
    int32_t valueMax = -1;
    int32_t weight = -1;
};

// The column names differ from the members here: group goes to reward_id and weight to
// probability. The type is stored as its number.
ValuesMap ToMap(const Row& r) {
    return ValuesMap{{"id", r.id},
                     {"reward_name", r.name},
                     {"reward_id", r.group},
                     {"type", static_cast<int32_t>(r.type)},
                     {"value", r.value},
                     {"value_max", r.valueMax},
                     {"probability", r.weight}};
}

// Replaces the whole table, so a test can call it again to simulate a reload.
void Fill(const std::vector<Row>& rows) {
    std::vector<ValuesMap> maps;
    for (const Row& r : rows) maps.push_back(ToMap(r));
    korv::testing::FillTable<RewardsDB>(maps);
}

// Keeps the order of the group, so a comparison of the ids also checks the order of the rows.
std::vector<int32_t> Ids(const RewardsDB::Group& rows) {
    std::vector<int32_t> ids;
    for (const RewardItemData* row : rows) ids.push_back(row->id);
    return ids;
}

// The table is a single shared instance, so it is emptied after each test as well as before the
// sample rows go in.
class RewardsDBTest : public ::testing::Test {
protected:
    void SetUp() override {
        RewardsDB::Instance().Clear();
        // Group 7 carries two names; the group named "12" is not group 12.
        Fill({{1, "chest", 7, RewardType::Credits, 100},
              {2, "chest_alt", 7, RewardType::Parts, 5},
              {3, "12", 30, RewardType::Boosters, 2},
              {4, "chest", 7, RewardType::Credits, 50, -1, 10},
              {5, "other", 12, RewardType::Mate, 3},
              {6, "other", 12, RewardType::Credits, 20}});
    }
    void TearDown() override { RewardsDB::Instance().Clear(); }
};

// Group 7 gathers rows by id whatever their name, while a name picks out only its own rows:
// chest_alt is in group 7 but not in chest.
TEST_F(RewardsDBTest, GroupsByIdAndByNameInLoadOrder) {
    EXPECT_EQ(Ids(RewardsDB::GetRewards(7)), (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(Ids(RewardsDB::GetRewards("chest")), (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(Ids(RewardsDB::GetRewards("chest_alt")), (std::vector<int32_t>{2}));
    // Comparing pointers shows that the group refers to the table's own row and holds no copy of
    // it.
    EXPECT_EQ(RewardsDB::GetRewards(7)[2], RewardsDB::Get(4));
}

// The text "12" is the name of row 3, so it wins over group id 12 with rows 5 and 6. No group is
// named "30" or "7", so these are read as ids. Reading the number accepts a plus sign and spaces
// around it.
TEST_F(RewardsDBTest, ANameOfDigitsPrefersTheGroupOfThatName) {
    EXPECT_EQ(Ids(RewardsDB::GetRewards("12")), (std::vector<int32_t>{3}));
    EXPECT_EQ(Ids(RewardsDB::GetRewards("30")), (std::vector<int32_t>{3}));
    EXPECT_EQ(Ids(RewardsDB::GetRewards("7")), (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(Ids(RewardsDB::GetRewards(" +7 ")), (std::vector<int32_t>{1, 2, 4}));
}

// Two failures are told apart. Text that isn't an int32, by its letters or because it is too large
// like 99999999999, throws a FormatException and logs nothing. Text that is a valid number without
// a group logs an error and throws with the same message.
TEST_F(RewardsDBTest, AnUnknownNameIsAFormatErrorOrALoggedError) {
    CapturingLogSink log;
    EXPECT_THROW(RewardsDB::GetRewards("missing"), korv::FormatException);
    EXPECT_THROW(RewardsDB::GetRewards("99999999999"), korv::FormatException);
    // Checked before the next lookup, because that one does write to the log.
    EXPECT_TRUE(log.Lines().empty());
    try {
        RewardsDB::GetRewards("99");
        FAIL() << "no exception";
    } catch (const korv::Exception& e) {
        EXPECT_STREQ(e.what(), "Reward 99 not found in RewardsDB!");
    }
    EXPECT_EQ(log.Messages(LogLevel::Error), (std::vector<std::string>{"Reward 99 not found in RewardsDB!"}));
}

// For an integer id the caller chooses how absence is reported: TryGetRewards gives an empty
// group, IsRewardExists gives false and GetRewards throws.
TEST_F(RewardsDBTest, LookupsOfAnAbsentGroupId) {
    EXPECT_TRUE(RewardsDB::TryGetRewards(99).empty());
    EXPECT_FALSE(RewardsDB::IsRewardExists(99));
    EXPECT_TRUE(RewardsDB::IsRewardExists(12));
    EXPECT_THROW(RewardsDB::GetRewards(99), korv::KeyNotFoundException);
    EXPECT_EQ(Ids(RewardsDB::TryGetRewards(12)), (std::vector<int32_t>{5, 6}));
}

// The name is resolved as in GetRewards, so "12" means row 3, a Boosters row. Asking it for
// Credits gives an empty list, although row 6 of group id 12 is a Credits row.
TEST_F(RewardsDBTest, RowsOfOneTypeKeepGroupOrder) {
    EXPECT_EQ(Ids(RewardsDB::GetRewardsByType("chest", RewardType::Credits)), (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(Ids(RewardsDB::GetRewardsByType("12", RewardType::Credits)), (std::vector<int32_t>{}));
    EXPECT_EQ(Ids(RewardsDB::GetRewardsByType("12", RewardType::Boosters)), (std::vector<int32_t>{3}));
}

// The keys come in the order in which the groups first appear in the load, 7, 30, 12, and not
// sorted.
TEST_F(RewardsDBTest, GetAllRewardsMapsGroupIdsToTheTablesLists) {
    auto all = RewardsDB::GetAllRewards();
    EXPECT_EQ(all.Keys(), (std::vector<int32_t>{7, 30, 12}));
    EXPECT_EQ(Ids(*all.At(7)), (std::vector<int32_t>{1, 2, 4}));
}

// Both indexes must be rebuilt: id 7 and the name chest are gone, and row id 1 now belongs to
// fresh. A stale index would still lead to rows of the earlier load.
TEST_F(RewardsDBTest, AReloadForgetsTheGroupsOfTheOlderFile) {
    Fill({{1, "fresh", 8, RewardType::Credits, 1}});
    EXPECT_FALSE(RewardsDB::IsRewardExists(7));
    EXPECT_THROW(RewardsDB::GetRewards("chest"), korv::FormatException);
    EXPECT_EQ(Ids(RewardsDB::GetRewards("fresh")), (std::vector<int32_t>{1}));
}

// Here -1 means unset for both fields, so a row has to opt in to a range or a weight.
TEST(RewardItemDataTest, ANewRowUsesNeitherRangeNorWeight) {
    RewardItemData row;
    EXPECT_EQ(row.valueMax, -1);
    EXPECT_EQ(row.probabilityWeight, -1);
    EXPECT_FALSE(row.IsHaveProbabity());
    EXPECT_FALSE(row.IsPrecalculatedRandom());
}

TEST(RewardItemDataTest, RowRecordAndProtocolTableUseThePartsNames) {
    RewardItemData row;
    row.id = 9;
    row.questId = "q";
    row.rewardId = 4;
    row.type = RewardType::Lootbox;
    row.value = 3;
    // The record lists id last, and questId appears under reward_name.
    ValuesMap map = Serializer::GetData(row);
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"reward_name", "reward_id", "type", "value", "value_max",
                                                    "probability", "id"}));
    auto table = Serializer::ToData(row);
    // An assertion that ends the test, because the lines below dereference the optional.
    ASSERT_TRUE(table.has_value());
    // Key 3 carries the type, and 15 is the number of Lootbox. Renumbering the enum would change
    // what is sent.
    EXPECT_EQ(*table->Find(3)->As<int32_t>(), 15);
    EXPECT_EQ(table->Find(255), nullptr);  // sent without a class id
    // The round trip and the clone are compared through their records, so each column in the
    // record takes part.
    RewardItemData back;
    Serializer::FromData(*table, back);
    EXPECT_EQ(Serializer::GetData(back), map);
    EXPECT_EQ(Serializer::GetData(row.Clone()), map);
}

// Each predicate is run against the full span of types, so a case checks where it is false as well
// as where it is true.
TEST(RewardItemDataTest, KindPredicates) {
    using P = bool (RewardItemData::*)() const;
    struct Case {
        const char* name;
        P predicate;
        std::vector<RewardType> trueFor;
    };
    // Some predicates use another word than the type they test: IsEnergy holds for ReviveRunes and
    // IsGold for Boosters. IsCard, IsCash and IsCounter each cover several types, so a type such
    // as Skulls satisfies both IsSkulls and IsCounter.
    const std::vector<Case> cases = {
        {"IsCard", &RewardItemData::IsCard, {RewardType::RandomCard, RewardType::SpecificCard}},
        {"IsCash",
         &RewardItemData::IsCash,
         {RewardType::Credits, RewardType::Parts, RewardType::ReviveRunes, RewardType::CraftRunes, RewardType::Boosters}},
        {"IsCredits", &RewardItemData::IsCredits, {RewardType::Credits}},
        {"IsParts", &RewardItemData::IsParts, {RewardType::Parts}},
        {"IsEnergy", &RewardItemData::IsEnergy, {RewardType::ReviveRunes}},
        {"IsCraftRunes", &RewardItemData::IsCraftRunes, {RewardType::CraftRunes}},
        {"IsGold", &RewardItemData::IsGold, {RewardType::Boosters}},
        {"IsCraftGroup", &RewardItemData::IsCraftGroup, {RewardType::CraftGroup}},
        {"IsChallengeCompleted", &RewardItemData::IsChallengeCompleted, {RewardType::ChallengeCompleted}},
        {"IsMate", &RewardItemData::IsMate, {RewardType::Mate}},
        {"IsReward", &RewardItemData::IsReward, {RewardType::Reward}},
        {"IsAltReward", &RewardItemData::IsAltReward, {RewardType::AlternateReward}},
        {"IsPvpWinsCounter", &RewardItemData::IsPvpWinsCounter, {RewardType::PvpWinsCounter}},
        {"IsSkullsX2", &RewardItemData::IsSkullsX2, {RewardType::SkullsX2}},
        {"IsSkulls", &RewardItemData::IsSkulls, {RewardType::Skulls}},
        {"IsCounter",
         &RewardItemData::IsCounter,
         {RewardType::PvpWinsCounter, RewardType::SkullsX2, RewardType::Skulls}},
        {"IsSaveCard", &RewardItemData::IsSaveCard, {RewardType::SaveCard}},
        {"IsDoubleCard", &RewardItemData::IsDoubleCard, {RewardType::DoubleCard}},
        {"IsLootbox", &RewardItemData::IsLootbox, {RewardType::Lootbox}},
        {"IsRunes", &RewardItemData::IsRunes, {RewardType::Runes}},
        {"IsShards", &RewardItemData::IsShards, {RewardType::Shard}},
        {"IsArmor", &RewardItemData::IsArmor, {RewardType::Armor}},
        {"IsSecondReward", &RewardItemData::IsSecondReward, {RewardType::SecondReward}},
        {"IsBattlePassPoints", &RewardItemData::IsBattlePassPoints, {RewardType::BattlePassPoints}},
        {"IsBattlePassLevels", &RewardItemData::IsBattlePassLevels, {RewardType::BattlePassLevels}},
        {"IsBattlePassPremium", &RewardItemData::IsBattlePassPremium, {RewardType::BattlePassPremium}},
        {"IsTempBoost", &RewardItemData::IsTempBoost, {RewardType::BattlePassTempBoost}},
        {"IsPremiumBattlePassAdditionalReward",
         &RewardItemData::IsPremiumBattlePassAdditionalReward,
         {RewardType::PremiumBattlePassReward}},
        {"IsPersonalTournamentKeys", &RewardItemData::IsPersonalTournamentKeys, {RewardType::PersonalTournamentKeys}},
        {"IsPersonalTournamentPoints",
         &RewardItemData::IsPersonalTournamentPoints,
         {RewardType::PersonalTournamentPoints}},
    };
    for (const Case& c : cases) {
        // The loop starts at -1 and includes Count, so the numbers just outside the enum must
        // satisfy no predicate.
        for (int32_t t = -1; t <= static_cast<int32_t>(RewardType::Count); ++t) {
            RewardItemData row;
            row.type = static_cast<RewardType>(t);
            bool expected = false;
            for (RewardType member : c.trueFor) expected = expected || member == row.type;
            EXPECT_EQ((row.*c.predicate)(), expected) << c.name << " of type " << t;
        }
    }
}

// The five cash types have the indexes 0 to 4, and other types give -1. A range needs valueMax to
// be at least value, so 100..100 counts and 100..99 doesn't. ReviveRunes and CraftRunes have a
// cash index but never form a range, even with 1..50.
TEST(RewardItemDataTest, CashIndexAndRanges) {
    struct Case {
        RewardType type;
        int32_t value, valueMax;
        int32_t cashIndex;
        bool range;
    };
    const std::vector<Case> cases = {
        {RewardType::Credits, 100, 100, 0, true},   {RewardType::Credits, 100, 99, 0, false},
        {RewardType::Credits, 100, -1, 0, false},   {RewardType::Credits, -5, 0, 0, true},
        {RewardType::Parts, 10, 20, 1, true},       {RewardType::ReviveRunes, 1, 50, 2, false},
        {RewardType::CraftRunes, 1, 50, 3, false},  {RewardType::Boosters, 0, 0, 4, true},
        {RewardType::Boosters, 5, -2, 4, false},    {RewardType::RandomCard, 1, 5, -1, false},
        {RewardType::CraftGroup, 1, 5, -1, false},  {static_cast<RewardType>(-3), 0, 1, -1, false},
    };
    for (const Case& c : cases) {
        RewardItemData row;
        row.type = c.type;
        row.value = c.value;
        row.valueMax = c.valueMax;
        EXPECT_EQ(row.GetCashIndex(), c.cashIndex) << korv::EnumToString(c.type);
        EXPECT_EQ(row.IsCashFromRange(), c.range) << korv::EnumToString(c.type) << " " << c.value << ".." << c.valueMax;
    }
}

// Negative weights are marks: -2 means precalculated and -1 means no weight. Zero is already a
// real weight. GetProbabilityWeight returns the stored number as it is, marks included.
TEST(RewardItemDataTest, WeightMarks) {
    struct Case {
        int32_t weight;
        bool hasProbability, precalculated;
    };
    for (const Case& c : std::vector<Case>{{-2, false, true}, {-1, false, false}, {0, true, false}, {40, true, false}}) {
        RewardItemData row;
        row.probabilityWeight = c.weight;
        EXPECT_EQ(row.IsHaveProbabity(), c.hasProbability) << c.weight;
        EXPECT_EQ(row.IsPrecalculatedRandom(), c.precalculated) << c.weight;
        EXPECT_EQ(row.GetProbabilityWeight(), c.weight);
    }
}

}  // namespace
