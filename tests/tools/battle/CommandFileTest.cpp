// The battle runner's command file: every command form, skipped lines, and the
// line of the first error.

#include <gtest/gtest.h>

#include "tools/battle/CommandFile.h"

using korv::battle::Command;
using korv::battle::CommandFileError;
using korv::battle::ParseCommands;

namespace {

// Passes text to ParseCommands and checks the fields of the commands it returns or, for bad text,
// the line and reason carried by the CommandFileError it throws. The kinds share the number fields
// index, second and j. Lines are counted from 1 with blank and comment lines included.
TEST(CommandFileTest, EveryFormIsReadAndBlankAndCommentLinesAreSkipped) {
    const std::vector<Command> c = ParseCommands(
        "# a comment\n"
        "use 2 3 4\n"
        "\n"
        "use 6 1 1 80\n"
        "move 0 2 2 Left\n"
        "move 1 5 5\n"
        "equip 3 1\n"
        "reload 4 0\n"
        "drop 0 5\n"
        "  turn Down\n"
        "end\n");
    // Eleven lines less one comment and one blank line leave nine commands.
    ASSERT_EQ(c.size(), 9u);
    EXPECT_EQ(c[0].kind, Command::Kind::Use);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ((std::vector<int32_t>{c[0].index, c[0].second, c[0].j}), (std::vector<int32_t>{2, 3, 4}));
    // The fourth argument of "use" is optional: left out here, it tests false, while the next
    // command sets it to 80.
    EXPECT_FALSE(c[0].qte);
    EXPECT_EQ(c[1].qte, 80);
    EXPECT_EQ(c[2].kind, Command::Kind::Move);
    EXPECT_EQ(c[2].direction, KorvaneServer::UnitDirection::Left);
    // "move" may leave out its direction in the same way.
    EXPECT_FALSE(c[3].direction);
    EXPECT_EQ(c[4].kind, Command::Kind::Equip);
    EXPECT_EQ(c[5].kind, Command::Kind::Reload);
    EXPECT_EQ(c[5].second, 0);
    EXPECT_EQ(c[6].kind, Command::Kind::Drop);
    EXPECT_EQ(c[6].second, 5);
    EXPECT_EQ(c[7].direction, KorvaneServer::UnitDirection::Down);
    EXPECT_EQ(c[8].kind, Command::Kind::End);
    EXPECT_EQ(c[8].line, 11);
}

TEST(CommandFileTest, AnUnreadableLineIsNamedWithItsReason) {
    struct Case {
        std::string text;
        int32_t line;
        std::string reason;
    };
    for (const Case& k : std::vector<Case>{
             {"end\nfly 1 2\n", 2, "unknown command \"fly\""},
             {"use 1 2\n", 1, "\"use\" takes 3 or 4 arguments"},
             {"\n\nmove 1 x 2\n", 3, "\"x\" is not a whole number"},
             {"turn North\n", 1, "\"North\" is not a direction (Up, Down, Right, Left)"},
             {"end now\n", 1, "\"end\" takes 0 arguments"},
         }) {
        try {
            ParseCommands(k.text);
            // Reached only if nothing was thrown, so an accepted bad line fails the test.
            ADD_FAILURE() << k.text;
        } catch (const CommandFileError& e) {
            EXPECT_EQ(e.line, k.line) << k.text;
            EXPECT_EQ(e.reason, k.reason) << k.text;
        }
    }
}

}  // namespace
