// The text layout's bounds: a text is laid out up to its length setting, and
// long runs without white space get break opportunities that take no width.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/TextLayout.h"

namespace korv::engine {
namespace {

class TextLayoutBounds : public ::testing::Test {
protected:
    ~TextLayoutBounds() override { engine.SetMaxTextLength(TextLayoutEngine::kDefaultMaxTextLength); }
    static TextSettings Settings(const std::string& text, float wrapWidth = 0) {
        TextSettings s;
        s.text = text;
        s.wrapWidth = wrapWidth;
        return s;
    }
    static bool Same(const TextMetrics& a, const TextMetrics& b) {
        return a.width == b.width && a.height == b.height && a.lineHeights == b.lineHeights;
    }
    TextLayoutEngine& engine = TextLayoutEngine::Instance();
};

TEST_F(TextLayoutBounds, WhatLiesBeyondTheLengthSettingIsNotLaidOut) {
    engine.SetMaxTextLength(101);
    const std::string line(100, 'a');
    EXPECT_TRUE(Same(engine.Measure(Settings(line + "a\nmore lines\nand more")), engine.Measure(Settings(line + "a"))));
    // Cut at a character's start: 60 two-byte letters in 101 bytes are 50 of them.
    std::string umlauts;
    for (int i = 0; i < 60; ++i) umlauts += "\xC3\xA4";
    EXPECT_TRUE(Same(engine.Measure(Settings(umlauts)), engine.Measure(Settings(umlauts.substr(0, 100)))));
    EXPECT_FALSE(Same(engine.Measure(Settings(umlauts.substr(0, 100))), engine.Measure(Settings(umlauts.substr(0, 98)))));
}

TEST_F(TextLayoutBounds, ALongWordWrapsAtItsLineEndAndItsBreaksTakeNoWidth) {
    const std::string word(1500, 'x');
    const TextMetrics unwrapped = engine.Measure(Settings(word));
    // Wrapped wider than the word: one line, as wide as the word laid out without wrapping.
    const TextMetrics wide = engine.Measure(Settings(word, unwrapped.width + 10));
    EXPECT_EQ(wide.lineCount(), 1);
    EXPECT_FLOAT_EQ(wide.width, unwrapped.width);
    // Wrapped narrow: full lines, as many as the word's width needs.
    const TextMetrics narrow = engine.Measure(Settings(word, 100));
    EXPECT_LE(narrow.width, 100);
    EXPECT_GE(narrow.width, 90);
    EXPECT_GE(narrow.lineCount(), static_cast<int>(unwrapped.width / 100));
    EXPECT_LE(narrow.lineCount(), static_cast<int>(unwrapped.width / 80) + 1);
}

// Lines are laid out as one paragraph with forced breaks (in time linear in
// their number): empty lines, a last empty line and styles across a break stay.
TEST_F(TextLayoutBounds, LineBreaksKeepEveryLineAndTheStylesAcrossThem) {
    const TextMetrics lines = engine.Measure(Settings("a\n\nbb\n"));
    ASSERT_EQ(lines.lineCount(), 4);
    for (float h : lines.lineHeights) EXPECT_FLOAT_EQ(h, lines.lineHeights[0]);
    EXPECT_FLOAT_EQ(lines.width, engine.Measure(Settings("bb")).width);
    // Bold on both sides of a break: as wide as the bold word alone.
    EXPECT_FLOAT_EQ(engine.Measure(Settings("<b>x\nWWWW</b>")).width, engine.Measure(Settings("<b>WWWW</b>")).width);
    EXPECT_GT(engine.Measure(Settings("<b>WWWW</b>")).width, engine.Measure(Settings("WWWW")).width);
    // A carriage return and feed are one break.
    EXPECT_EQ(engine.Measure(Settings("a\r\nb")).lineCount(), 2);
}

TEST_F(TextLayoutBounds, UnclosedTagsStayTextWhereTheyStood) {
    struct Case {
        std::string text, plain;
    };
    const std::vector<Case> cases = {
        {"<b>x", "<b>x"},
        {"<b>x</b>", "x"},
        {"<i><b>x</b>y", "<i>xy"},
        {"a<b<b>x</b>", "a<bx"},
        {"<b><i>x</i>", "<b>x"},
        {"<size=12><b>x</b>", "<size=12>x"},
        {"<color=#FF0000>" + std::string(40, 'c') + ">", "<color=#FF0000>" + std::string(40, 'c') + ">"},
        {"<" + std::string(40, 'b') + ">", "<" + std::string(40, 'b') + ">"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextLayoutEngine::StripTags(c.text), c.plain) << c.text;
    std::string many;
    for (int i = 0; i < 20000; ++i) many += "<b>";
    EXPECT_EQ(TextLayoutEngine::StripTags(many), many);
}

}  // namespace
}  // namespace korv::engine
