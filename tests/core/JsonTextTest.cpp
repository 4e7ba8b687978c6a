// JSON text read whole: syntax errors name line and column, nesting is bounded,
// and a stop request ends a long check.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "core/JsonText.h"
#include "core/StopRequest.h"

namespace {

// Gives the message of the refusal, or an empty string when the text is accepted. An exception of
// another type is not caught and fails the test.
std::string ErrorOf(const std::string& text, int maxNesting = korv::kMaxJsonNesting) {
    try {
        korv::ParseJsonText(text, "f.json", maxNesting);
    } catch (const korv::InvalidDataException& e) {
        return e.what();
    }
    return "";
}

TEST(JsonTextTest, PositionsCountLinesAndBytesFromOne) {
    struct Case {
        std::string text;
        size_t offset, line, column;
    };
    const std::vector<Case> cases = {
        {"", 0, 1, 1}, {"abc", 2, 1, 3}, {"a\nbc", 2, 2, 1}, {"a\nbc", 3, 2, 2}, {"a\n\n", 3, 3, 1}, {"ab", 9, 1, 3},
    };
    for (const Case& c : cases) {
        const korv::TextPosition p = korv::PositionOfOffset(c.text, c.offset);
        EXPECT_EQ(p.line, c.line) << c.text << " @" << c.offset;
        EXPECT_EQ(p.column, c.column) << c.text << " @" << c.offset;
    }
}

TEST(JsonTextTest, SyntaxErrorsNameTheFileLineAndColumn) {
    struct Case {
        std::string text;
        std::string starts;  // the message begins so
    };
    const std::vector<Case> cases = {
        {"{\n  \"a\": 1,\n  \"b\": tru\n}", "f.json: line 3, column 11: not valid JSON: syntax error"},
        {"[1, 2,]", "f.json: line 1, column 7: not valid JSON: syntax error"},
        {"{", "f.json: line 1, column 2: not valid JSON: syntax error"},
        {"\n\n  x", "f.json: line 3, column 3: not valid JSON: syntax error"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.text).rfind(c.starts, 0), 0u) << ErrorOf(c.text);
    // A number no double holds is refused as the file's fault too.
    EXPECT_EQ(ErrorOf(R"({"position": [61e399, 0, 0]})"), "f.json: not valid JSON: number overflow parsing '61e399'");
    EXPECT_EQ(korv::ParseJsonText(R"({"a": [1, {"b": "x"}]})", "f.json")["a"][1]["b"], "x");
}

TEST(JsonTextTest, NestingBeyondTheBoundIsRefusedWhereItBegins) {
    // The bound itself is allowed: bracket 256 passes and bracket 257, at column 257, is the one
    // named.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    EXPECT_EQ(ErrorOf(deep), "f.json: line 1, column 257: nesting deeper than 256 levels");
    EXPECT_EQ(ErrorOf("[[[]]]", 3), "");
    // The brace is level 1 and the bracket after "a" level 2; on the second line column 2 opens
    // level 3 and column 3 the refused level 4.
    EXPECT_EQ(ErrorOf("{\"a\": [\n [[]]]}", 3), "f.json: line 2, column 3: nesting deeper than 3 levels");
    // Brackets inside strings, escaped quotes included, are text.
    EXPECT_EQ(ErrorOf(R"(["[[[[", "\"[[[["])", 2), "");
}

TEST(JsonTextTest, AStopRequestEndsTheCheckOfALongText) {
    // 3 MiB of blanks: with no bracket to refuse, only the stop request can end this check early.
    const std::string big(3 << 20, ' ');
    korv::StopRequest::Request();
    EXPECT_THROW(korv::CheckJsonNesting(big, "big.json"), korv::OperationCanceledException);
    // The request is process-wide and stays set until reset; without this the second check would
    // throw as well.
    korv::StopRequest::ResetForTests();
    EXPECT_NO_THROW(korv::CheckJsonNesting(big, "big.json"));
}

}  // namespace
