// The runner's check of the client's copy of the battle: a board that misses a
// change is found at the next idle moment, named on a "#diff" line, and the run
// exits with 1.

#include <gtest/gtest.h>

#include "battle/ClientBoard.h"
#include "rules/units/ServerUnit.h"
#include "support/InProcessRun.h"
#include "tools/battle/BattleRunner.h"

namespace {

using korv::battle::RunnerOptions;

using Outcome = korv::testing::RunnerOutcome;

Outcome Play(const std::function<void(korv::client::ClientBoard&)>& fault, int32_t mission = 1) {
    RunnerOptions options = korv::testing::SampleRunOptions(mission, 3);
    options.onClientBoard = fault;
    return korv::testing::PlayInProcess(options);
}

std::string DiffLine(const std::string& trace) {
    const size_t at = trace.find("\n#diff,");
    if (at == std::string::npos) return "";
    return trace.substr(at + 1, trace.find('\n', at + 1) - at - 1);
}

TEST(ClientCheckTest, AnUntouchedBoardFollowsTheBattleToItsEnd) {
    // The third mission spawns units for a game event in the middle of the battle.
    for (int32_t mission : {1, 2, 3}) {
        const Outcome o = Play(nullptr, mission);
        EXPECT_EQ(o.code, korv::battle::EXIT_ENDED) << "mission " << mission << "\n" << o.err;
        EXPECT_EQ(DiffLine(o.out), "") << "mission " << mission;
        EXPECT_NE(o.out.find("\n#result,winner="), std::string::npos) << "mission " << mission;
    }
}

TEST(ClientCheckTest, ABoardThatLeavesOutOneAddingOfDrawnCardsDiffersInThatHand) {
    const Outcome o = Play([](korv::client::ClientBoard& board) { board.SkipAddCardsForTests(3); });
    EXPECT_EQ(o.code, korv::battle::EXIT_DIFFERENCE) << o.err;
    const std::string diff = DiffLine(o.out);
    ASSERT_NE(diff, "") << o.out.substr(0, 2000);
    EXPECT_EQ(diff.rfind("#diff,unit ", 0), 0u) << diff;
    EXPECT_NE(diff.find(";hand:("), std::string::npos) << diff;
    // The run stops at the difference: no result follows.
    EXPECT_EQ(o.out.find("\n#result,"), std::string::npos);
    EXPECT_EQ(o.out.substr(o.out.size() - diff.size() - 1), diff + "\n");
}

TEST(ClientCheckTest, EveryComparedPartOfTheBoardIsNamedWhenItDiffers) {
    struct Case {
        const char* name;
        std::function<void(korv::client::ClientBoard&)> fault;
        std::string expected;
    };
    auto firstUnit = [](korv::client::ClientBoard& board) {
        return const_cast<KorvaneServer::ServerUnit*>(board.Level().units.front());
    };
    for (const Case& c : std::vector<Case>{
             {"health", [&](auto& board) { firstUnit(board)->health -= 1; }, "#diff,unit 1: client UnitInfo{id:1; "},
             {"facing", [&](auto& board) {
                  auto* unit = firstUnit(board);
                  unit->SetDirection(unit->direction == KorvaneServer::UnitDirection::Up ? KorvaneServer::UnitDirection::Down
                                                                                          : KorvaneServer::UnitDirection::Up);
              },
              "#diff,unit 1: client UnitInfo{id:1; "},
         }) {
        const Outcome o = Play(c.fault);
        EXPECT_EQ(o.code, korv::battle::EXIT_DIFFERENCE) << c.name << "\n" << o.err;
        EXPECT_EQ(DiffLine(o.out).rfind(c.expected, 0), 0u) << c.name << ": " << DiffLine(o.out);
    }
}

}  // namespace
