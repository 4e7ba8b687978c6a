/*
 * Tests the table of string parameters, whose values are static fields shared by the whole process
 * and not kept in an object. The tests therefore load, save and clear through short-lived
 * instances and read the results from the fields. One default comes from an environment variable,
 * so the fixture takes that variable away and resets the fields before a test, then restores the
 * variable and resets again afterwards.
 */
#include "data/tables/GameParametersStr.h"

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "data/tables/ParameterFiles.h"

namespace {

using StrEntries = ParameterEntries<std::string>;

constexpr const char* KEY_VARIABLE = "KORVANE_CURRENCY_CONVERTER_KEY";

class GameParametersStrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The text is copied before unsetenv, which may invalidate the pointer that getenv
        // returned. savedKey_ stays empty when the variable was not set, so TearDown can tell that
        // apart from a variable set to an empty text.
        if (const char* key = std::getenv(KEY_VARIABLE)) savedKey_ = key;
        unsetenv(KEY_VARIABLE);
        // Resetting reads the variable again, so it has to follow unsetenv; otherwise a key set on
        // the machine would show up among the expected defaults.
        GameParametersStr::ResetForTests();
    }
    void TearDown() override {
        if (savedKey_) setenv(KEY_VARIABLE, savedKey_->c_str(), 1);
        else unsetenv(KEY_VARIABLE);
        GameParametersStr::ResetForTests();
    }

    static void LoadFile(const StrEntries& entries) {
        korv::MemoryStream stream(ParameterFile(entries));
        GameParametersStr().Load(stream);
    }
    static korv::Bytes SaveFile() {
        korv::MemoryStream stream;
        GameParametersStr().Save(stream);
        return stream.ToArray();
    }

private:
    std::optional<std::string> savedKey_;
};

TEST_F(GameParametersStrTest, BuiltInDefaultsInDeclarationOrder) {
    EXPECT_EQ(ReadParameterFile<std::string>(SaveFile()),
              (StrEntries{{"analytics_enable_countries", ""},
                          {"currency_converter_api_key", ""},
                          {"adv_unallowed_countries", ""},
                          {"default_deck_name", "Default"},
                          {"revolver_bg_name", "defaultrevolver"},
                          {"default_start_season_poster_bg_key", "BP_new_juggernaut"},
                          {"default_start_season_poster_text_key", "battle_pass_poster_text"}}));
}

TEST_F(GameParametersStrTest, ServiceKeyComesFromTheEnvironment) {
    setenv(KEY_VARIABLE, "0123456789abcdef0123", 1);
    GameParametersStr::ResetForTests();
    EXPECT_EQ(GameParametersStr::currencyConverterAPIKey, "0123456789abcdef0123");

    unsetenv(KEY_VARIABLE);
    GameParametersStr::ResetForTests();
    EXPECT_EQ(GameParametersStr::currencyConverterAPIKey, "");
}

TEST_F(GameParametersStrTest, LoadThenSaveWritesEveryParameter) {
    CapturingLogSink log;
    // The repeated revolver_bg_name ends as silver because the last pair wins. defaultDeckName is
    // the name of the field and not its key default_deck_name, so it is logged and skipped.
    LoadFile({{"revolver_bg_name", "gold"},
              {"defaultDeckName", "ignored"},
              {"adv_unallowed_countries", "US,DE"},
              {"revolver_bg_name", "silver"}});
    EXPECT_EQ(GameParametersStr::revloverBgName, "silver");
    EXPECT_EQ(GameParametersStr::advUnallowedCountries, "US,DE");
    EXPECT_EQ(GameParametersStr::defaultDeckName, "Default");
    EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{"Not found field for parameter: defaultDeckName"});

    // Clear leaves the static values alone, so the save still holds silver and US,DE. Indexes 2
    // and 4 below follow the declaration order.
    GameParametersStr().Clear();
    const korv::Bytes saved = SaveFile();
    const StrEntries entries = ReadParameterFile<std::string>(saved);
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries[2], (std::pair<std::string, std::string>{"adv_unallowed_countries", "US,DE"}));
    EXPECT_EQ(entries[4], (std::pair<std::string, std::string>{"revolver_bg_name", "silver"}));

    GameParametersStr::ResetForTests();
    korv::MemoryStream stream(saved);
    GameParametersStr().Load(stream);
    EXPECT_EQ(SaveFile(), saved);
}

TEST_F(GameParametersStrTest, DamagedFileThrows) {
    const korv::Bytes file = ParameterFile<std::string>({{"default_deck_name", "Mine"}});
    korv::MemoryStream cut(korv::Bytes(file.begin(), file.end() - 1));
    EXPECT_THROW(GameParametersStr().Load(cut), korv::EndOfStreamException);

    TrickleStream trickle(korv::Bytes(file.begin(), file.end() - 1));
    EXPECT_THROW(GameParametersStr().Load(trickle), korv::EndOfStreamException);

    korv::Bytes tooMany = file;
    // The lowest byte of the count comes first, so the file now claims 100 pairs where one
    // follows, and reading runs out of bytes.
    tooMany[0] = 100;
    korv::MemoryStream counted(tooMany);
    EXPECT_THROW(GameParametersStr().Load(counted), korv::EndOfStreamException);
}

TEST_F(GameParametersStrTest, AddItemFromRow) {
    GameParametersStr params;
    params.AddItem(ValuesMap{{"name", std::string("default_deck_name")}, {"value", std::string("Starter")}});
    EXPECT_EQ(GameParametersStr::defaultDeckName, "Starter");

    // A row that fails must leave the field as it was, which the last check confirms with Starter.
    EXPECT_THROW(params.AddItem(ValuesMap{{"name", std::string("default_deck_name")}, {"value", int32_t{4}}}),
                 korv::InvalidCastException);
    EXPECT_THROW(params.AddItem(ValuesMap{{"value", std::string("x")}}), korv::KeyNotFoundException);
    EXPECT_EQ(GameParametersStr::defaultDeckName, "Starter");
}

TEST_F(GameParametersStrTest, NamesOfTheTable) {
    GameParametersStr params;
    EXPECT_EQ(params.GetTableName(), "game_parameters_str");
    EXPECT_EQ(params.GetFileName(), "GameParametersStr");
}

}  // namespace
