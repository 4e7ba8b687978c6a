/*
 * Tests the table of integer parameters: built-in defaults, loading over them, saving, single rows
 * and damaged input. The values are static fields, so a load through one temporary instance is
 * seen by a save through another, and the fixture resets them around each test to keep tests
 * independent. A load changes just the parameters it names. The free deck ids per armor type are
 * cached on top of the fields, which makes the order of load, lookup and clear matter.
 */
#include "data/tables/GameParameters.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "data/tables/ParameterFiles.h"

namespace {

using IntEntries = ParameterEntries<int32_t>;

class GameParametersTest : public ::testing::Test {
protected:
    void SetUp() override { GameParameters::ResetForTests(); }
    void TearDown() override { GameParameters::ResetForTests(); }

    static void LoadFile(const IntEntries& entries) {
        korv::MemoryStream stream(ParameterFile(entries));
        GameParameters().Load(stream);
    }
    static korv::Bytes SaveFile() {
        korv::MemoryStream stream;
        GameParameters().Save(stream);
        return stream.ToArray();
    }
};

struct DefaultCase {
    const char* name;
    // Points at the static field itself, so the loop reads the value current at that moment and
    // not a copy made when the list was built.
    int32_t* field;
    int32_t expected;
};

TEST_F(GameParametersTest, BuiltInDefaultsAcrossTheList) {
    const std::vector<DefaultCase> cases = {
        {"minDeckSize", &GameParameters::minDeckSize, 0},
        {"freeDeckSkyleader", &GameParameters::freeDeckSkyleader, 0},
        {"newTutorialMissionId", &GameParameters::newTutorialMissionId, 4150},
        {"minUserGroupForTutorial", &GameParameters::minUserGroupForTutorial, 5},
        {"disassembleCardCoeffDecrease", &GameParameters::disassembleCardCoeffDecrease, 95},
        {"pvpRatingEloExponentNormalizer", &GameParameters::pvpRatingEloExponentNormalizer, 1000},
        {"pvpRatingSigmaCurveKoeffX1000", &GameParameters::pvpRatingSigmaCurveKoeffX1000, 3},
        {"rateReward", &GameParameters::rateReward, 3178},
        {"notNewbiePlayerChallengeId", &GameParameters::notNewbiePlayerChallengeId, 46},
        {"newRevolverOffersCooldownInMinutes", &GameParameters::newRevolverOffersCooldownInMinutes, 1440},
        {"personalTournamentsEndTimeSec", &GameParameters::personalTournamentsEndTimeSec, 86400},
        {"JuggernautDefensePercent", &GameParameters::JuggernautDefensePercent, 65},
        {"armorDeckScreenIsActivated", &GameParameters::armorDeckScreenIsActivated, 1},
        {"currentBattlePassLastDayIdInVariablesDb", &GameParameters::currentBattlePassLastDayIdInVariablesDb, 0},
        {"nextBattlePassSeasonPosterTextKeyIdInVariablesDb",
         &GameParameters::nextBattlePassSeasonPosterTextKeyIdInVariablesDb, 8},
    };
    for (const auto& c : cases) EXPECT_EQ(*c.field, c.expected) << c.name;
}

TEST_F(GameParametersTest, FileOverridesNamedParametersOnly) {
    // Parameters the file leaves out keep their defaults, here 0, 4150 and 65. A negative value is
    // stored as given.
    LoadFile({{"min_deck_size", 8}, {"free_deck_scout", 77}, {"rate_reward", -5}});
    EXPECT_EQ(GameParameters::minDeckSize, 8);
    EXPECT_EQ(GameParameters::freeDeckScout, 77);
    EXPECT_EQ(GameParameters::rateReward, -5);
    EXPECT_EQ(GameParameters::maxDeckSize, 0);
    EXPECT_EQ(GameParameters::newTutorialMissionId, 4150);
    EXPECT_EQ(GameParameters::JuggernautDefensePercent, 65);
}

TEST_F(GameParametersTest, RepeatedKeyKeepsLastValue) {
    LoadFile({{"max_energy", 1}, {"min_deck_size", 3}, {"max_energy", 2}});
    EXPECT_EQ(GameParameters::maxEnergy, 2);
    EXPECT_EQ(GameParameters::minDeckSize, 3);
}

TEST_F(GameParametersTest, UnknownKeyOrFieldNameIsLoggedAndLoadingGoesOn) {
    CapturingLogSink log;
    // Keys are matched as written in the file, so the field name minDeckSize is unknown where
    // min_deck_size would be found. armorDeckScreenIsActivated is no key either, so its field
    // stays at 1. The misses are logged in file order, and max_deck_size is still applied after
    // two of them.
    LoadFile({{"minDeckSize", 5}, {"no_such_parameter", 1}, {"max_deck_size", 30}, {"armorDeckScreenIsActivated", 0}});
    EXPECT_EQ(GameParameters::minDeckSize, 0);
    EXPECT_EQ(GameParameters::maxDeckSize, 30);
    EXPECT_EQ(GameParameters::armorDeckScreenIsActivated, 1);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"Not found field for parameter: minDeckSize",
                                        "Not found field for parameter: no_such_parameter",
                                        "Not found field for parameter: armorDeckScreenIsActivated"}));
}

// A file without pairs is valid: it neither brings back defaults nor logs anything. Comparing the
// saved bytes covers every parameter that Save writes.
TEST_F(GameParametersTest, EmptyFileKeepsEveryValue) {
    const korv::Bytes before = SaveFile();
    CapturingLogSink log;
    LoadFile({});
    EXPECT_EQ(SaveFile(), before);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(GameParametersTest, ReloadAndClearKeepValuesTheFileNoLongerNames) {
    LoadFile({{"min_deck_size", 8}});
    GameParameters params;
    // Clear does not bring the defaults back, and neither does a second load: minDeckSize stays 8
    // although the second file names only max_deck_size.
    params.Clear();
    LoadFile({{"max_deck_size", 12}});
    EXPECT_EQ(GameParameters::minDeckSize, 8);
    EXPECT_EQ(GameParameters::maxDeckSize, 12);
}

TEST_F(GameParametersTest, SaveAfterLoadWritesEveryKeyedParameterInDeclarationOrder) {
    // The pairs stand in another order than the declarations. juggernaut_defense_percent is first
    // here and last in the saved file, so the order comes from the table and not from the input.
    LoadFile({{"juggernaut_defense_percent", 40}, {"max_energy", 7}, {"min_deck_size", 9}});
    const korv::Bytes saved = SaveFile();
    const IntEntries entries = ReadParameterFile<int32_t>(saved);

    ASSERT_EQ(entries.size(), 270u);
    EXPECT_EQ(entries.front(), (std::pair<std::string, int32_t>{"min_deck_size", 9}));
    EXPECT_EQ(entries[1], (std::pair<std::string, int32_t>{"max_deck_size", 0}));
    EXPECT_EQ(entries.back(), (std::pair<std::string, int32_t>{"juggernaut_defense_percent", 40}));
    auto find = [&](const std::string& key) {
        return std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; });
    };
    ASSERT_NE(find("max_energy"), entries.end());
    EXPECT_EQ(find("max_energy")->second, 7);
    EXPECT_EQ(find("rate_reward")->second, 3178);
    // Both iterators point into the same vector, so comparing them compares the positions of the
    // two keys.
    EXPECT_LT(find("tutorial_mission_id"), find("new_tutorial_mission_id"));
    EXPECT_EQ(find("armorDeckScreenIsActivated"), entries.end());

    // The saved file reproduces the values on a fresh start.
    GameParameters::ResetForTests();
    korv::MemoryStream stream(saved);
    GameParameters().Load(stream);
    EXPECT_EQ(GameParameters::minDeckSize, 9);
    EXPECT_EQ(GameParameters::maxEnergy, 7);
    EXPECT_EQ(GameParameters::JuggernautDefensePercent, 40);
    // Equal bytes cover all 270 pairs, not just the three values checked above.
    EXPECT_EQ(SaveFile(), saved);
}

TEST_F(GameParametersTest, ArmorFreeDeckIdIsCachedUntilClear) {
    LoadFile({{"free_deck_powerarmor", 11}, {"free_deck_juggernaut", 22}, {"free_deck_scout", 33},
              {"free_deck_skyleader", 44}});
    const std::vector<int32_t> expected = {11, 22, 33, 44};
    // The expected ids are listed by armor type, 0 to 3. These calls also fill the cache, which
    // the 33 expected after the next load depends on.
    for (int armor = 0; armor < 4; ++armor) EXPECT_EQ(GameParameters::GetArmorFreeDeckId(armor), expected[armor]);

    LoadFile({{"free_deck_scout", 99}});
    EXPECT_EQ(GameParameters::GetArmorFreeDeckId(2), 33);

    // Clear drops the cached ids but not the parameters, so the next lookup reads 99 from the
    // field while armor type 3 still gives 44.
    GameParameters().Clear();
    EXPECT_EQ(GameParameters::GetArmorFreeDeckId(2), 99);
    EXPECT_EQ(GameParameters::GetArmorFreeDeckId(3), 44);
}

TEST_F(GameParametersTest, ArmorFreeDeckIdRejectsOtherArmorTypes) {
    // Valid types are 0 to 3, so -1 and 4 are the nearest values outside on either side. The
    // message has to name the refused value, for example armorType 4.
    for (int armor : {-1, 4, 1000}) {
        try {
            GameParameters::GetArmorFreeDeckId(armor);
            ADD_FAILURE() << "no exception for " << armor;
        } catch (const korv::ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find("armorType " + std::to_string(armor)), std::string::npos) << e.what();
        }
    }
}

struct BadFileCase {
    const char* name;
    korv::Bytes bytes;
    bool endOfStream;  // else a bad count
};

TEST_F(GameParametersTest, DamagedFileThrows) {
    const korv::Bytes two = ParameterFile<int32_t>({{"min_deck_size", 8}, {"max_deck_size", 9}});
    const korv::Bytes one = ParameterFile<int32_t>({{"min_deck_size", 8}});
    // The bytes are taken by value, so the original file stays whole for the other cases. Only the
    // lowest byte of the four-byte little-endian count is replaced, which keeps 200 a positive
    // count.
    auto withCount = [](korv::Bytes bytes, uint8_t count) {
        bytes[0] = count;
        return bytes;
    };
    // A count with too few bytes behind it is reported as an end of stream, while four 0xFF bytes
    // make the count -1, which is invalid data. The first 26 bytes contain the whole first pair,
    // so that case fails only after one pair could be read.
    const std::vector<BadFileCase> cases = {
        {"count cut short", {1, 0}, true},
        {"inside the last value", korv::Bytes(two.begin(), two.end() - 1), true},
        {"inside the second key", korv::Bytes(two.begin(), two.begin() + 26), true},
        {"count above the pairs given", withCount(one, 2), true},
        {"negative count", {0xFF, 0xFF, 0xFF, 0xFF}, false},
        {"count beyond the bytes left", withCount(one, 200), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        korv::MemoryStream memory(c.bytes);
        if (c.endOfStream) EXPECT_THROW(GameParameters().Load(memory), korv::EndOfStreamException);
        else EXPECT_THROW(GameParameters().Load(memory), korv::InvalidDataException);
    }
}

TEST_F(GameParametersTest, FileReadInPiecesLoadsAndDetectsTheEnd) {
    const korv::Bytes file = ParameterFile<int32_t>({{"min_deck_size", 8}, {"max_deck_size", 9}});
    // This stream hands the file over in pieces, so Load has to go on after a short read and may
    // treat only the real end as an error, as in the cut file below.
    TrickleStream whole(file);
    GameParameters().Load(whole);
    EXPECT_EQ(GameParameters::maxDeckSize, 9);

    TrickleStream cut(korv::Bytes(file.begin(), file.end() - 2));
    EXPECT_THROW(GameParameters().Load(cut), korv::EndOfStreamException);
}

TEST_F(GameParametersTest, AddItemFromRow) {
    GameParameters params;
    params.AddItem(ValuesMap{{"name", std::string("max_tokens")}, {"value", int32_t{250}}});
    EXPECT_EQ(GameParameters::maxTokens, 250);
}

struct BadRowCase {
    const char* name;
    ValuesMap row;
    bool missing;          // KeyNotFoundException, else InvalidCastException
    const char* mentions;  // text the message must hold
};

TEST_F(GameParametersTest, AddItemRowErrorsNameTheColumn) {
    // The text 250 is not converted to a number: a column of the wrong type is refused, and the
    // message names the column so that the faulty row can be found.
    const std::vector<BadRowCase> cases = {
        {"no value", {{"name", std::string("max_tokens")}}, true, "\"value\""},
        {"no name", {{"value", int32_t{1}}}, true, "\"name\""},
        {"text value", {{"name", std::string("max_tokens")}, {"value", std::string("250")}}, false,
         "\"value\" of game_parameters holds String, expected Integer"},
        {"number name", {{"name", int32_t{3}}, {"value", int32_t{1}}}, false, "\"name\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            GameParameters().AddItem(c.row);
            ADD_FAILURE() << "no exception";
        } catch (const korv::KeyNotFoundException& e) {
            EXPECT_TRUE(c.missing);
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        } catch (const korv::InvalidCastException& e) {
            EXPECT_FALSE(c.missing);
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
    // No failed row may write its value, so the default of 100 is still there.
    EXPECT_EQ(GameParameters::maxTokens, 100);
}

TEST_F(GameParametersTest, NamesOfTheTable) {
    GameParameters params;
    EXPECT_EQ(params.GetTableName(), "game_parameters");
    EXPECT_EQ(params.GetFileName(), "GameParameters");
}

}  // namespace
