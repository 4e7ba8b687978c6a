/*
 * Checks how XML text is parsed, how elements are found by path and how bad input is reported. The
 * selection cases share one table and differ only in path and expected attribute; the other tests
 * parse their own texts. Parse reports an error by exception, TryParse by a false result and a
 * message.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Exceptions.h"
#include "engine/xml/XmlDocument.h"

namespace korv::engine::test {
namespace {

const char* const kTable = R"(<?xml version="1.0"?>
<!-- the sounds -->
<sound>
  <shot path="Sounds/shot"/>
  <group><shot path="Sounds/nested_shot"/></group>
  <step/>
  <shot path="Sounds/second_shot"/>
</sound>
)";

struct Selection {
    const char* path;
    // The "path" attribute found; "-" for no element, "" for an element without it.
    const char* expected;
};

class XmlSelection : public ::testing::TestWithParam<Selection> {};

// A missing element and a missing attribute are told apart: the first must give a false node, the
// second a true node whose attribute falls back to "".
TEST_P(XmlSelection, EachStepIsOneChildOfExactlyThatName) {
    const XmlDocument doc = XmlDocument::Parse(kTable);
    const XmlNode node = doc.SelectSingleNode(GetParam().path);
    const std::string expected = GetParam().expected;
    if (expected == "-") {
        EXPECT_FALSE(node);
        return;
    }
    ASSERT_TRUE(node);
    EXPECT_EQ(node.Attribute("path").value_or(""), expected);
}

// The first step names the root itself. Parent, current and wildcard steps, an empty step and
// another letter case find nothing.
INSTANTIATE_TEST_SUITE_P(
    Paths, XmlSelection,
    ::testing::Values(Selection{"sound/shot", "Sounds/shot"},               // the first of two
                      Selection{"sound/group/shot", "Sounds/nested_shot"},  // a nested name is only found by its path
                      Selection{"sound/step", ""},                          // no "path"
                      Selection{"other/shot", "-"},                         // another root
                      Selection{"sound/nested_shot", "-"}, Selection{"sound/group/../shot", "-"},
                      Selection{"sound/../sound/shot", "-"}, Selection{"sound/*", "-"}, Selection{"sound//shot", "-"},
                      Selection{"sound/./shot", "-"}, Selection{"", "-"}, Selection{"sound/Shot", "-"}));

TEST(XmlDocument, AnotherRootFindsNothingUnderTheExpectedName) {
    const XmlDocument doc = XmlDocument::Parse("<sounds><shot path=\"a\"/></sounds>");
    EXPECT_FALSE(doc.SelectSingleNode("sound/shot"));
    EXPECT_EQ(doc.Root().Name(), "sounds");
    // From a node the path starts at its children, so the root's name is left out here.
    EXPECT_EQ(doc.Root().SelectSingleNode("shot").Attribute("path").value_or("?"), "a");
}

TEST(XmlDocument, AParseErrorNamesTheLineAndColumn) {
    try {
        XmlDocument::Parse("<sound>\n  <shot path=\"a\">\n</sound>");
        FAIL() << "no error";
    } catch (const InvalidDataException& e) {
        EXPECT_NE(std::string(e.what()).find("line 3, column"), std::string::npos) << e.what();
    }
    std::string error;
    EXPECT_FALSE(XmlDocument::TryParse("", &error));
    EXPECT_NE(error.find("line 1, column 1"), std::string::npos) << error;
}

TEST(XmlDocument, TextsOverOneMebibyteAreRefused) {
    // The two tags take 7 + 8 = 15 bytes, so this text is 15 over the limit. The later one, with
    // 20 spaces fewer, is 5 under it and parses.
    std::string text = "<sound>" + std::string(XmlDocument::MAX_TEXT_BYTES, ' ') + "</sound>";
    std::string error;
    EXPECT_FALSE(XmlDocument::TryParse(text, &error));
    EXPECT_NE(error.find("over the limit"), std::string::npos) << error;
    text = "<sound>" + std::string(XmlDocument::MAX_TEXT_BYTES - 20, ' ') + "</sound>";
    EXPECT_TRUE(XmlDocument::TryParse(text, nullptr));
}

}  // namespace
}  // namespace korv::engine::test
