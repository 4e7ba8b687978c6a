/*
 * Checks the lookup of localized texts: formatting with arguments, expansion of <key> references,
 * and small helpers around keys and indices. Each test fills the static LocalizationStore through
 * Use and then calls LocalizationUtils, which reads the store. Errors in a text are mostly logged
 * rather than thrown, so the fixture holds a capturing sink for the tests to look into. Store and
 * language provider outlive a test and are reset in TearDown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "core/LocalizationStore.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"

namespace {

class LocalizeTextTest : public ::testing::Test {
protected:
    void SetUp() override { Use({}); }
    void TearDown() override {
        korv::LocalizationStore::ResetForTests();
        LocalizationUtils::SetSystemLanguageProvider(nullptr);
    }
    // Replaces the whole table; nothing of an earlier call remains, so a test can call it again
    // with fewer keys.
    static void Use(std::initializer_list<std::pair<std::string, std::string>> texts) {
        korv::LocalizationStore::SetCurrent("English", korv::LocalizationStore::Texts(texts));
    }
    CapturingLogSink log_;
};

TEST_F(LocalizeTextTest, ExpandsReferencesInnermostFirstAfterFormatting) {
    Use({{"got", "You got <credits_name>"},
         {"credits_name", "credits"},
         {"nested", "a<b<c>>"},
         {"c", "1"},
         {"b1", "B"},
         {"args", "{0} and <{1}>"},
         {"n", "<credits_name>!"},
         {"braces", "{{x}}"}});
    struct Case {
        std::string key, expected;
    };
    // The text of an unknown key is the key itself, and no error is logged for it.
    const std::vector<Case> cases = {
        {"got", "You got credits"},
        {"nested", "aB"},  // 'c' first, then the key "b" + text of 'c'
        {"missing_key", "missing_key"},
        {"braces", "{{x}}"},  // without an argument list nothing is formatted
    };
    for (const auto& c : cases) EXPECT_EQ(LocalizationUtils::LocalizeText(c.key), c.expected) << c.key;
    // An argument can carry a reference; an empty list still formats.
    EXPECT_EQ(LocalizationUtils::LocalizeText("args", {5, "n"}), "5 and credits!");
    EXPECT_EQ(LocalizationUtils::LocalizeText("braces", {}), "{x}");
    EXPECT_EQ(LocalizationUtils::LocalizeTextToUpper("got", {}), "YOU GOT CREDITS");
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(LocalizeTextTest, AngleBracketsThatAreNoReferences) {
    Use({{"lead", "> <credits_name>"}, {"credits_name", "credits"}, {"cmp", "5 > 3"}, {"xy", "x < y > z"}});
    // A closing bracket as the very first character leaves the text as it is, even the proper
    // reference behind it, and logs nothing. Further in, as in "5 > 3", an unmatched one is logged
    // as an error.
    EXPECT_EQ(LocalizationUtils::LocalizeText("lead"), "> <credits_name>");
    EXPECT_TRUE(log_.Lines().empty());
    EXPECT_EQ(LocalizationUtils::LocalizeText("cmp"), "5 > 3");
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "No matching opening brace in text: 5 > 3"));
    // Here " y " with its blanks is taken as a key; being unknown it stands for itself, so only
    // the brackets vanish and two blanks remain on each side.
    EXPECT_EQ(LocalizationUtils::LocalizeText("xy"), "x  y  z");
}

TEST_F(LocalizeTextTest, SelfReferenceStopsAfterTheBound) {
    Use({{"loop", "<loop>"}, {"a", "x<b>"}, {"b", "y<a>"}});
    // The expansion gives the same text again each round, so only the bound ends it.
    EXPECT_EQ(LocalizationUtils::LocalizeText("loop"), "<loop>");
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Too many nested references in text: <loop>"));
    // Two texts naming each other grow by one pair per round: 1,000 expansions, then the rest as it stands.
    const std::string grown = LocalizationUtils::LocalizeText("a");
    std::string expected;
    // "x<b>" becomes "xy<a>" and then "xyx<b>": two expansions add one "xy", hence half the bound.
    for (int i = 0; i < LocalizationUtils::MAX_NESTED_REFERENCES / 2; ++i) expected += "xy";
    EXPECT_EQ(grown, expected + "x<b>");
    // One error for "loop" and one for "a": the bound is reported once per text, not once per
    // round.
    EXPECT_EQ(log_.Messages(LogLevel::Error).size(), 2u);
}

TEST_F(LocalizeTextTest, BadFormatTextThrows) {
    Use({{"item", "{0} of {1}"}});
    // One argument fills {0}, but {1} has none. Without an argument list, as below, the same text
    // is returned unformatted.
    EXPECT_THROW(LocalizationUtils::LocalizeText("item", {1}), korv::FormatException);
    EXPECT_EQ(LocalizationUtils::LocalizeText("item"), "{0} of {1}");
}

TEST_F(LocalizeTextTest, BracedNames) {
    auto upper = [](const std::string& name) { return "[" + name + "]"; };
    // A name begins after the leftmost open brace, has at least one character and ends at the next
    // closing brace after that. So "{}" stays, "{}}" holds the name "}" and "{{a}" the name "{a".
    // A line break inside prevents a match.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a {x} b {yy}", "a [x] b [yy]"}, {"{}", "{}"}, {"{}}", "[}]"}, {"{{a}", "[{a]"},
        {"{a\n}", "{a\n}"},            {"{", "{"},    {"no", "no"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(LocalizationUtils::ReplaceBracedNames(text, upper), expected) << text;
}

TEST_F(LocalizeTextTest, SmallHelpers) {
    // Only the last character counts: 12 gives 2. Without a digit there, or without any character,
    // the result is -1.
    EXPECT_EQ(LocalizationUtils::ConvertLastCharToInt("action_parameter12"), 2);
    EXPECT_EQ(LocalizationUtils::ConvertLastCharToInt("action_parameter"), -1);
    EXPECT_EQ(LocalizationUtils::ConvertLastCharToInt(""), -1);
    const std::vector<int32_t> three = {1, 2, 3};
    EXPECT_TRUE(LocalizationUtils::IndexInsideRange(2, three));
    EXPECT_FALSE(LocalizationUtils::IndexInsideRange(3, three));
    EXPECT_FALSE(LocalizationUtils::IndexInsideRange(-1, three));
}

TEST_F(LocalizeTextTest, LoadingHints) {
    Use({});
    EXPECT_EQ(LocalizationUtils::FindMaxLoadingHintId(), -1);
    Use({{"loading_hint_0", "a"}, {"loading_hint_1", "b"}, {"loading_hint_2", "c"}, {"loading_hint_3", "d"},
         {"loading_hint_4", "e"}, {"loading_hint_5", "f"}});
    EXPECT_EQ(LocalizationUtils::FindMaxLoadingHintId(), 5);
    // Ids are counted up from 0 to the first gap: with 3 absent the result is 2, although 4
    // exists.
    Use({{"loading_hint_0", "a"}, {"loading_hint_1", "b"}, {"loading_hint_2", "c"}, {"loading_hint_4", "e"}});
    EXPECT_EQ(LocalizationUtils::FindMaxLoadingHintId(), 2);
}

TEST_F(LocalizeTextTest, DefaultLanguageOfTheDevice) {
    // The system's name must match as a whole: "ChineseSimplified" is not taken for "Chinese" and
    // gives English.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Chinese", "Chinese"}, {"ChineseSimplified", "English"}, {"ChineseTraditional", "English"},
        {"Russian", "Russian"}, {"German", "German"},             {"Dutch", "English"},
    };
    for (const auto& [system, expected] : cases) {
        // The capture is written out because C++17 lambdas cannot capture a structured binding by
        // its plain name; it also gives the provider its own copy.
        LocalizationUtils::SetSystemLanguageProvider([system = system] { return system; });
        EXPECT_EQ(LocalizationUtils::GetDefaultLanguageName(), expected) << system;
    }
    EXPECT_EQ(LocalizationUtils::DEFAULT_LANGUAGE, "English");
    EXPECT_FALSE(LocalizationUtils::IsNewLang("Russian"));
    EXPECT_FALSE(LocalizationUtils::IsNewLang("English"));
    EXPECT_FALSE(LocalizationUtils::IsNewLang("german"));
    EXPECT_TRUE(LocalizationUtils::IsNewLang("Japanese"));
}

}  // namespace
