// The data tool's options: "--name VALUE" pairs among the arguments, and the
// options a kind's check takes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/data/DataFileKind.h"
#include "tools/data/ToolOptions.h"

namespace {

using korv::dataexport::CheckOptionsProblem;
using korv::dataexport::CheckUsage;
using korv::dataexport::CommandLineError;
using korv::dataexport::DataFileKind;
using korv::dataexport::KindOption;
using korv::dataexport::ToolOptions;

TEST(ToolOptionsTest, OptionsTakeTheNextArgumentAndTheRestStaysInOrder) {
    // Reading goes from left to right and an option consumes the argument after it: "-3" belongs
    // to --mission and the final "--data" to --kind, so neither lands among the plain arguments.
    const ToolOptions options = ToolOptions::Parse({"a", "--level", "x.level", "b", "--mission", "-3", "--kind", "--data"});
    EXPECT_EQ(options.Arguments(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(options.Options().Keys(), (std::vector<std::string>{"--level", "--mission", "--kind"}));
    // ASSERT, because the pointer is dereferenced next.
    ASSERT_NE(options.Find("--mission"), nullptr);
    EXPECT_EQ(*options.Find("--mission"), "-3");
    EXPECT_EQ(*options.Find("--kind"), "--data");  // a value is taken as it stands
    EXPECT_EQ(options.Find("--data"), nullptr);
    EXPECT_EQ(options.ValueOr("--data", "Export/"), "Export/");
    EXPECT_EQ(options.ValueOr("--level", "Export/"), "x.level");
}

TEST(ToolOptionsTest, AnOptionWithoutValueOrGivenTwiceIsACommandLineError) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // In the first case --level is the last argument, so nothing is left for its value. In the
    // second, a repeated option is refused rather than letting one of the values win.
    for (const Case& c : std::vector<Case>{{{"file", "--level"}, "Option --level needs a value"},
                                           {{"--data", "a", "--data", "b"}, "Option --data is given twice"}}) {
        try {
            ToolOptions::Parse(c.args);
            ADD_FAILURE() << c.message;
        } catch (const CommandLineError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(ToolOptionsTest, AKindsCheckTakesItsOwnOptionsAndNeedsTheRequiredOnes) {
    // The third member marks an option as required. --level leaves it out, which makes it false,
    // and the usage text puts such an option in brackets.
    static constexpr KindOption OPTIONS[] = {{"--mission", "ID", true}, {"--level", "FILE"}};
    DataFileKind kind{};
    kind.name = "saved";
    kind.checkOptions = OPTIONS;
    EXPECT_EQ(CheckUsage(kind), "check --kind saved FILE --mission ID [--level FILE]");
    // Captures `kind` by reference, so the change of checkOptions further down applies to later
    // calls.
    const auto problem = [&kind](const std::vector<std::string>& args) {
        return CheckOptionsProblem(kind, ToolOptions::Parse(args));
    };
    // --kind is accepted although OPTIONS does not list it, and the next call shows that it may be
    // left out.
    EXPECT_EQ(problem({"f", "--kind", "saved", "--mission", "3"}), "");
    EXPECT_EQ(problem({"f", "--level", "l", "--mission", "3"}), "");
    EXPECT_EQ(problem({"f", "--kind", "saved", "--level", "l"}),
              "check --kind saved needs --mission ID: check --kind saved FILE --mission ID [--level FILE]");
    EXPECT_EQ(problem({"f", "--mission", "3", "--data", "d"}),
              "check --kind saved takes no option --data: check --kind saved FILE --mission ID [--level FILE]");
    // With no options of its own, the kind's usage ends at FILE, and --kind is still accepted.
    kind.checkOptions = {};
    EXPECT_EQ(CheckUsage(kind), "check --kind saved FILE");
    EXPECT_EQ(problem({"f", "--kind", "saved"}), "");
}

}  // namespace
