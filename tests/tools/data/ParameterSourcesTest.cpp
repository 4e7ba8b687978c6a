// Parameter-file sources: exactly the parameters named, in source order.

#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "data/tables/GameParameters.h"
#include "data/tables/ParameterFiles.h"
#include "tools/data/ParameterSources.h"

using korv::dataexport::BuildGameParameters;
using korv::dataexport::BuildGameParametersStr;
using korv::dataexport::DumpGameParameters;
using korv::dataexport::DumpGameParametersStr;

namespace {

std::span<const uint8_t> Text(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(ParameterSourcesTest, BuiltFileHoldsTheNamedParametersInSourceOrder) {
    // The largest 32-bit integer and a negative one show that values keep their range and sign.
    const std::string source = R"({"max_deck_size": 30, "min_deck_size": -2, "tutorial_mission_id": 2147483647})";
    // A value no source names, so that whatever an earlier test loaded cannot hide a write.
    const int32_t loaded = GameParameters::maxDeckSize;
    GameParameters::maxDeckSize = -7;
    // The builder takes a null entry here, unlike the generic tables, which pass theirs.
    korv::Bytes file = BuildGameParameters(nullptr, Text(source), "GameParameters.json");
    // This list is compared in order; the JSON comparison after it ignores the order of keys.
    EXPECT_EQ(ReadParameterFile<int32_t>(file),
              (ParameterEntries<int32_t>{{"max_deck_size", 30}, {"min_deck_size", -2}, {"tutorial_mission_id", 2147483647}}));
    EXPECT_EQ(nlohmann::json::parse(DumpGameParameters(nullptr, file, "GameParameters").dump()),
              nlohmann::json::parse(source));
    EXPECT_EQ(GameParameters::maxDeckSize, -7) << "building sets no parameter";
    // EXPECT checks do not leave the test, so the old value is put back even when one of them
    // fails.
    GameParameters::maxDeckSize = loaded;
}

TEST(ParameterSourcesTest, TextParametersRoundTrip) {
    // The keys are not in alphabetical order, so a build that sorted them would fail, and the
    // empty text must come back as an entry rather than be dropped.
    const std::string source = R"({"default_deck_name": "Field Deck", "adv_unallowed_countries": ""})";
    korv::Bytes file = BuildGameParametersStr(nullptr, Text(source), "GameParametersStr.json");
    EXPECT_EQ(ReadParameterFile<std::string>(file),
              (ParameterEntries<std::string>{{"default_deck_name", "Field Deck"}, {"adv_unallowed_countries", ""}}));
    EXPECT_EQ(nlohmann::json::parse(DumpGameParametersStr(nullptr, file, "GameParametersStr").dump()),
              nlohmann::json::parse(source));
}

TEST(ParameterSourcesTest, SourceErrorsNameTheParameter) {
    // A parameter is found by its key, so the camel-case spelling "minDeckSize" is unknown while
    // "min_deck_size" is known. 1.0 is refused though its value is whole, because it is written as
    // a fraction. -2147483649 is the smallest 32-bit integer minus 1.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"minDeckSize": 1})", R"(GameParameters.json: parameter "minDeckSize": no parameter of this key)"},
        {R"({"min_deck_size": "1"})", R"(parameter "min_deck_size": expected an integer, found a string)"},
        {R"({"min_deck_size": 1.0})", R"(parameter "min_deck_size": expected an integer, found a fractional number)"},
        {R"({"min_deck_size": -2147483649})", R"(parameter "min_deck_size": integer -2147483649 is out of the 32-bit range)"},
        {R"({"min_deck_size": 1, "min_deck_size": 2})", R"(key "min_deck_size" repeated in one object)"},
        {R"([1])", "GameParameters.json: expected an object of parameters, found an array"},
    };
    for (const auto& [source, message] : cases) {
        SCOPED_TRACE(source);
        try {
            BuildGameParameters(nullptr, Text(source), "GameParameters.json");
            ADD_FAILURE() << "no error";
        } catch (const korv::InvalidDataException& e) {
            // A substring match, since some cases leave out the file name that starts the text.
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(ParameterSourcesTest, DumpOfATruncatedFileFails) {
    korv::Bytes file = ParameterFile<int32_t>({{"min_deck_size", 4}});
    // The file is now one byte short of its single entry; the dump has to throw instead of
    // returning what it read so far.
    file.pop_back();
    EXPECT_THROW(DumpGameParameters(nullptr, file, "GameParameters"), korv::Exception);
}

}  // namespace
