/*
 * Checks the parser for key=value translation text. Each case holds a label, raw text and the
 * pairs it must give, and runs through two tests: one compares the parsed pairs, the other checks
 * that Fault reports something just when no pair is expected. The labels also become the test
 * names.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/tables/TranslationFile.h"

using KorvaneServer::GameData::TranslationFile::Fault;
using KorvaneServer::GameData::TranslationFile::Parse;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Copies the entries into a vector in the order Parse yields them, so the comparison also covers
// order: a repeated key must keep its first place while taking its last value. The span only views
// the text, which has to outlive the loop.
Pairs ParseText(const std::string& text) {
    Pairs out;
    auto bytes = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    for (const auto& [key, value] : Parse(bytes)) out.emplace_back(key, value);
    return out;
}

struct Case {
    const char* what;
    std::string text;
    Pairs expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label of a failing
// case instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class TranslationFileTest : public ::testing::TestWithParam<Case> {};

TEST_P(TranslationFileTest, Parses) { EXPECT_EQ(ParseText(GetParam().text), GetParam().expected); }

// The check stops at the first entry; it refuses a file exactly when the whole parse finds none.
TEST_P(TranslationFileTest, RefusesExactlyTheFilesWithoutEntries) {
    const std::string& text = GetParam().text;
    const std::optional<std::string> fault =
        Fault(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    // An entry with an empty key still counts: the case whose key is only spaces expects one pair,
    // so Fault must return nothing for it.
    EXPECT_EQ(fault.has_value(), GetParam().expected.empty()) << fault.value_or("no fault");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TranslationFileTest,
    ::testing::Values(
        Case{"trimmed key and text", "  greeting \t=  Hello there  \n", {{"greeting", "Hello there"}}},
        Case{"comments", "// a comment = not a text\na=b\n\t// after a control byte=x\n", {{"a", "b"}}},
        Case{"a comment starts the line: a space comes first", "  // not a comment = x", {{"// not a comment", "x"}}},
        Case{"escaped line breaks", "two=first\\nsecond\\n\n", {{"two", "first\nsecond\n"}}},
        Case{"a backslash before another letter stays", "path=C:\\temp", {{"path", "C:\\temp"}}},
        Case{"repeated key keeps its place", "a=1\nb=2\na=3\n", {{"a", "3"}, {"b", "2"}}},
        Case{"line without equals", "just words\nk=v\n", {{"k", "v"}}},
        Case{"empty parts dropped", "=value\nkey=\n=\nk=v", {{"k", "v"}}},
        Case{"only the first equals cuts", "formula=a=b", {{"formula", "a=b"}}},
        Case{"leading control bytes and blank lines", "\x01\x02\t\n\n\x1Fk=v\n\r\n", {{"k", "v"}}},
        Case{"CRLF", "a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
        Case{"lone carriage returns", "a=1\rb=2", {{"a", "1"}, {"b", "2"}}},
        Case{"no final line break", "last=line", {{"last", "line"}}},
        Case{"byte-order mark", "\xEF\xBB\xBFk=v", {{"k", "v"}}},
        Case{"UTF-8 text and no-break spaces trimmed", "price=\xC2\xA0" "5\xC2\xA0\xE2\x82\xAC\xC2\xA0",
             {{"price", "5\xC2\xA0\xE2\x82\xAC"}}},
        Case{"space-only text is empty after trimming", "k=   ", {{"k", ""}}},
        Case{"wide spaces trimmed, letters of the same lead bytes kept",
             "\xE3\x80\x80\xE2\x80\x83key\xE1\x9A\x80 =\xC3\xA9t\xC3\xA9\xE2\x80\xAF\xC2\x85",
             {{"key", "\xC3\xA9t\xC3\xA9"}}},
        Case{"a key of spaces alone is an entry", "// c=x\n \xC2\xA0=v\n", {{"", "v"}}},
        Case{"comments and halves only", "// c=x\n=v\nk=\nwords\n", {}},
        Case{"empty file", "", {}}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // GoogleTest accepts only ASCII letters, digits and underscores here and needs unique
        // names, so two labels may not differ in punctuation alone. The cast matters because
        // isalnum is undefined for a negative char.
        std::string name;
        for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

}  // namespace
