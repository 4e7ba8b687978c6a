// The sample missions played by the AI at scale, with the client's own board checked
// against the battle's: every battle ends, the battle refuses no AI move and the client's
// copy never differs; a battle saved at any round and resumed plays as the uninterrupted
// one; and the runner's guard against a refused AI move still skips it.

#include <gtest/gtest.h>

#include <sstream>
#include <utility>

#include "rules/engine/UseCardRequest.h"
#include "support/TempDir.h"
#include "tools/battle/BattleRunner.h"

namespace {

using korv::battle::RunnerOptions;

struct Outcome {
    int code = -1;
    std::string out, err;
};

RunnerOptions Options(int32_t mission, int32_t seed) {
    RunnerOptions options;
    options.missionId = mission;
    options.seed = seed;
    options.dataDir = std::string(KORVANE_BINARY_DIR) + "/Export";
    options.checkClient = true;
    return options;
}

Outcome Play(const RunnerOptions& options) {
    std::ostringstream out, err;
    Outcome o;
    o.code = korv::battle::RunBattle(options, out, err);
    o.out = out.str();
    o.err = err.str();
    return o;
}

std::string Tail(const std::string& trace) { return trace.substr(trace.size() > 600 ? trace.size() - 600 : 0); }

bool Holds(const std::string& trace, const std::string& line) { return trace.find("\n" + line) != std::string::npos; }

void ExpectSoundEnd(const Outcome& o, const std::string& what) {
    EXPECT_EQ(o.code, korv::battle::EXIT_ENDED) << what << "\n" << o.err << Tail(o.out);
    EXPECT_FALSE(Holds(o.out, "#skip,")) << what;
    EXPECT_FALSE(Holds(o.out, "#diff,")) << what << Tail(o.out);
    EXPECT_TRUE(Holds(o.out, "#result,")) << what;
}

// Two hundred seeds of each mission (after the twenty the tool's test plays), ten a test so
// that the runs spread over the test runner's jobs.
struct SeedGroup {
    int32_t mission;
    int32_t firstSeed;
};
constexpr int32_t SEEDS_PER_TEST = 10;

class SampleBattlesTest : public ::testing::TestWithParam<SeedGroup> {};

TEST_P(SampleBattlesTest, EndWithNoAiMoveRefusedAndNoClientDifference) {
    for (int32_t seed = GetParam().firstSeed; seed < GetParam().firstSeed + SEEDS_PER_TEST; ++seed)
        ExpectSoundEnd(Play(Options(GetParam().mission, seed)),
                       "--mission " + std::to_string(GetParam().mission) + " --seed " + std::to_string(seed));
}

std::vector<SeedGroup> TwoHundredSeedsOfEveryMission() {
    std::vector<SeedGroup> groups;
    for (int32_t mission : {1, 2, 3})
        for (int32_t first = 21; first < 221; first += SEEDS_PER_TEST) groups.push_back({mission, first});
    return groups;
}

INSTANTIATE_TEST_SUITE_P(TwoHundredSeeds, SampleBattlesTest, ::testing::ValuesIn(TwoHundredSeedsOfEveryMission()),
                         [](const ::testing::TestParamInfo<SeedGroup>& info) {
                             return "Mission" + std::to_string(info.param.mission) + "Seeds" +
                                    std::to_string(info.param.firstSeed) + "To" +
                                    std::to_string(info.param.firstSeed + SEEDS_PER_TEST - 1);
                         });

// The answer to an AI command came after the next unit's turn had begun: the sender died of
// its own command (its mine, its grenade, an overwatch on its way).
bool AnAnswerFollowsTheNextTurn(const std::string& trace) {
    for (size_t at = trace.find("botAction=UseCard"); at != std::string::npos;
         at = trace.find("botAction=UseCard", at + 1)) {
        const size_t answer = trace.find("[OnServerResponse],code=UseCard", at);
        const size_t turn = trace.find("[OnServerEvent],id=UnitTurn\n", at);
        if (answer != std::string::npos && turn != std::string::npos && turn < answer) return true;
    }
    return false;
}

TEST(SampleBattlesSeedsTest, SeedsThatOnceShowedAFaultEndSoundly) {
    struct Case {
        int32_t mission, seed;
        const char* fault;
        bool senderDies;
    };
    for (const Case& c : std::vector<Case>{
             // The answer of a unit of the player's team that died of its own command was
             // dropped once another unit was current: its kills, deaths and spawns never
             // reached the client's board.
             {2, 161, "the answer of a unit that died of its command", true},
             {2, 303, "the answer of a unit that died of its command", true},
             {3, 2, "the answer of a unit that died of its command", true},
             {3, 177, "the answer of a unit that died of its command", true},
             // An enraged unit jumped ahead of every unit left on the board, the dead taken off
             // first: the client's board counted the dead it still held.
             {3, 370, "a turn index after a death", false},
             {3, 486, "a turn index after a death", false},
             {3, 847, "a turn index after a death", false},
         }) {
        const std::string what = std::string(c.fault) + ": --mission " + std::to_string(c.mission) + " --seed " +
                                 std::to_string(c.seed);
        const Outcome o = Play(Options(c.mission, c.seed));
        ExpectSoundEnd(o, what);
        if (c.senderDies) {
            EXPECT_TRUE(AnAnswerFollowsTheNextTurn(o.out)) << what << " no longer shows the case";
        }
    }
}

std::vector<std::string> LinesAfter(const std::string& trace, size_t from) {
    std::vector<std::string> lines;
    std::istringstream in(trace.substr(from));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Saved at every round and resumed, a battle goes on as the uninterrupted one went on after
// the save, to the same end.
struct Battle {
    int32_t mission;
    int32_t seed;
};

class SaveAndResumeTest : public ::testing::TestWithParam<Battle> {};

TEST_P(SaveAndResumeTest, EveryRoundSavedAndResumedEndsAsTheUninterruptedBattle) {
    const Battle b = GetParam();
    const Outcome whole = Play(Options(b.mission, b.seed));
    ASSERT_EQ(whole.code, korv::battle::EXIT_ENDED) << whole.err;
    int32_t rounds = 0;
    for (int32_t round = 1;; ++round) {
        korv::test::TempDir state;
        RunnerOptions saving = Options(b.mission, b.seed);
        saving.stateDir = state.Path().string();
        saving.saveAtRound = round;
        const Outcome saved = Play(saving);
        ASSERT_EQ(saved.code, korv::battle::EXIT_ENDED) << round << "\n" << saved.err;
        const size_t save = saved.out.find("\n#save,round=");
        if (save == std::string::npos) break;  // the battle ended before that round
        ++rounds;
        // The save is made in the round asked for, and changes nothing of the battle.
        EXPECT_EQ(save, saved.out.find("\n#save,round=" + std::to_string(round) + ",")) << round;
        const size_t saveEnd = saved.out.find('\n', save + 1);
        EXPECT_EQ(saved.out.substr(0, save) + saved.out.substr(saveEnd), whole.out) << round;

        RunnerOptions resuming = Options(b.mission, b.seed);
        resuming.stateDir = state.Path().string();
        resuming.resume = true;
        const Outcome resumed = Play(resuming);
        EXPECT_EQ(resumed.code, korv::battle::EXIT_ENDED) << round << "\n" << resumed.err;
        // After the start and its unit lines the resumed run traces what the saving one did after its save.
        std::vector<std::string> after = LinesAfter(resumed.out, 0);
        size_t k = 2;
        while (k < after.size() && after[k].rfind("i=", 0) == 0) ++k;
        after.erase(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(k));
        EXPECT_EQ(after, LinesAfter(saved.out, saveEnd + 1)) << "saved at round " << round;
    }
    EXPECT_GT(rounds, 3);
}

INSTANTIATE_TEST_SUITE_P(TwoSeedsOfEveryMission, SaveAndResumeTest,
                         ::testing::Values(Battle{1, 3}, Battle{1, 8}, Battle{2, 2}, Battle{2, 5}, Battle{3, 3},
                                           Battle{3, 9}),
                         [](const ::testing::TestParamInfo<Battle>& info) {
                             return "Mission" + std::to_string(info.param.mission) + "Seed" +
                                    std::to_string(info.param.seed);
                         });

TEST(SampleBattlesGuardTest, AnAiMoveTheBattleWouldRefuseIsSkippedAndTheTurnEnded) {
    // The AI's moves pass the battle's own test; one sent too far on purpose is still caught.
    RunnerOptions options = Options(1, 1);
    bool sentAway = false;
    options.onAiMove = [&](KorvaneServer::GameOperations::UseCardRequest& move) {
        if (std::exchange(sentAway, true)) return;
        move.targetCellI = move.targetCellI < 6 ? 11 : 0;
    };
    const Outcome o = Play(options);
    ASSERT_TRUE(sentAway);
    EXPECT_EQ(o.code, korv::battle::EXIT_ENDED) << o.err;
    const size_t skip = o.out.find("\n#skip,uid=");
    ASSERT_NE(skip, std::string::npos);
    const size_t next = o.out.find('\n', skip + 1);
    EXPECT_NE(o.out.substr(skip, next - skip).find(",reason=target cell is too far! path="), std::string::npos)
        << o.out.substr(skip, next - skip);
    const std::string ended = "[UpdateWaitingForTurn],AI.Think,botAction=null\n[OnEndTurn],currUid=";
    EXPECT_EQ(o.out.substr(next + 1, ended.size()), ended);
    EXPECT_EQ(o.out.find("\n#skip,", next), std::string::npos);
}

}  // namespace
