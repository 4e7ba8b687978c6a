// The designer's lines of korvane-battle's trace on the first sample mission:
// rounds, card uses with what they did, deaths with their killers, the script's
// messages and objectives, the reward and the winning team's name; and the play
// log between them unchanged by them.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "account/AccountData.h"
#include "core/Stream.h"
#include "support/TempDir.h"
#include "tools/DataToolRunner.h"

using korv::testing::Quoted;
using korv::testing::RunTool;
using korv::testing::ToolRun;

namespace {

std::string Export() { return std::string(KORVANE_BINARY_DIR) + "/Export"; }

std::vector<std::string> LinesStartingWith(const std::string& trace, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    return lines;
}

TEST(DesignerTraceTest, TheTraceTellsRoundsCardsDeathsScriptAndResultByName) {
    korv::test::TempDir scratch;
    ToolRun run = RunTool(KORVANE_BATTLE_TOOL, "--mission 1 --seed 4 --data " + Quoted(Export()),
                          scratch.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string& t = run.out;
    EXPECT_EQ(run.err, "") << "standard error is for faults";

    const auto rounds = LinesStartingWith(t, "#round ");
    ASSERT_GE(rounds.size(), 2u);
    EXPECT_EQ(rounds[0], "#round 2");
    for (size_t k = 1; k < rounds.size(); ++k) EXPECT_EQ(rounds[k], "#round " + std::to_string(k + 2));

    const std::regex card(R"(#card,unit=\d+,name=[^,]+,card=(none|[^,(]+\(\d+\))(,at=\(\d+,\d+\))?,damage=(\d+:-?\d+(\|\d+:-?\d+)*)?,heal=(\d+:-?\d+(\|\d+:-?\d+)*)?,statuses=[^,]*)");
    const auto cards = LinesStartingWith(t, "#card,");
    ASSERT_FALSE(cards.empty());
    bool someDamage = false;
    for (const std::string& line : cards) {
        EXPECT_TRUE(std::regex_match(line, card)) << line;
        someDamage = someDamage || line.find(",damage=,") == std::string::npos;
    }
    EXPECT_TRUE(someDamage);

    const std::regex died(R"(#died unit=\d+ name=.+ by=(\d+|none))");
    const auto deaths = LinesStartingWith(t, "#died ");
    ASSERT_FALSE(deaths.empty());
    for (const std::string& line : deaths) EXPECT_TRUE(std::regex_match(line, died)) << line;

    EXPECT_FALSE(LinesStartingWith(t, "#message,character=").empty()) << "the script's first message";
    const auto reward = LinesStartingWith(t, "#reward,");
    ASSERT_EQ(reward.size(), 1u);
    const auto result = LinesStartingWith(t, "#result,");
    ASSERT_EQ(result.size(), 1u);
    EXPECT_NE(result[0].find(",team="), std::string::npos) << result[0];
    EXPECT_EQ(t.substr(t.rfind("\n#result,") + 1), result[0] + "\n") << "the result is the last line";
}

// The sample account has won the first mission before (its challenge 101): its
// victory there is a replay, whose reward holds only mates, armours and second
// rewards (here the second reward's credits). Without that challenge the victory
// grants the script's reward: its fixed credits and the draw among its chances.
TEST(DesignerTraceTest, AFirstVictoryGrantsTheScriptsRewardAReplayOnlyWhatAReplayGets) {
    korv::test::TempDir scratch, files;
    korv::MemoryStream in(korv::ReadAllBytes(Export() + "/fake_account_data"));
    KorvaneServer::GameData::AccountData account(in);
    std::erase(account.completedChallenges, 101);
    std::erase_if(account.completedChallengesData, [](const auto& c) { return c.challengeId == 101; });
    korv::MemoryStream out;
    account.Write(out);
    const std::string fresh = files.File("fresh_account");
    korv::WriteAllBytes(fresh, out.ToArray());
    struct Case {
        std::string account;
        std::string reward;  // the start of the #reward line
    };
    for (const Case& c : std::vector<Case>{{"", "#reward,cash=40|0|0|0|0,cards=,challenges=,"},
                                           {" --account " + Quoted(fresh), "#reward,cash=150|"}}) {
        SCOPED_TRACE(c.account);
        ToolRun run = RunTool(KORVANE_BATTLE_TOOL, "--mission 1 --seed 4 --data " + Quoted(Export()) + c.account,
                              scratch.Path().string());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_NE(run.out.find(",cause=victory,"), std::string::npos);
        const auto reward = LinesStartingWith(run.out, "#reward,");
        ASSERT_EQ(reward.size(), 1u);
        EXPECT_EQ(reward[0].rfind(c.reward, 0), 0u) << reward[0];
        EXPECT_EQ(reward[0].find("challenges=101,") != std::string::npos, !c.account.empty()) << reward[0];
    }
}

TEST(DesignerTraceTest, TheTraceIsTheSameWithTheClientCheck) {
    korv::test::TempDir scratch;
    ToolRun plain = RunTool(KORVANE_BATTLE_TOOL, "--mission 3 --seed 2 --data " + Quoted(Export()),
                            scratch.Path().string());
    ToolRun checked = RunTool(KORVANE_BATTLE_TOOL, "--mission 3 --seed 2 --check-client --data " + Quoted(Export()),
                              scratch.Path().string());
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(checked.out, plain.out);
    // The survival script changes its wave parameter, a note of the log, not a fault.
    EXPECT_EQ(plain.err, "");
    EXPECT_EQ(checked.err, "");
}

}  // namespace
