// The sample missions played by the AI at scale, with the client's own board checked
// against the battle's: every battle ends, the battle refuses no AI move and the client's
// copy never differs; a battle saved at any round and resumed plays as the uninterrupted
// one; and the runner's guard against a refused AI move still skips it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <tuple>
#include <utility>

#include "rules/engine/UseCardRequest.h"
#include "support/InProcessRun.h"
#include "support/Sanitized.h"
#include "support/TempDir.h"
#include "tools/battle/BattleRunner.h"

namespace {

using korv::battle::RunnerOptions;
using Outcome = korv::testing::RunnerOutcome;

RunnerOptions Options(int32_t mission, int32_t seed) { return korv::testing::SampleRunOptions(mission, seed); }

Outcome Play(const RunnerOptions& options) { return korv::testing::PlayInProcess(options); }

std::string Tail(const std::string& trace) { return trace.substr(trace.size() > 600 ? trace.size() - 600 : 0); }

bool Holds(const std::string& trace, const std::string& line) {
    return trace.rfind(line, 0) == 0 || trace.find("\n" + line) != std::string::npos;
}

void ExpectSoundEnd(const Outcome& o, const std::string& what) {
    EXPECT_EQ(o.code, korv::battle::EXIT_ENDED) << what << "\n" << o.err << Tail(o.out);
    EXPECT_FALSE(Holds(o.out, "#skip,")) << what;
    EXPECT_FALSE(Holds(o.out, "#diff,")) << what << Tail(o.out);
    EXPECT_TRUE(Holds(o.out, "#result,")) << what;
}

using korv::test::SANITIZED;

// Two hundred seeds of each mission (after the twenty the tool's test plays), ten a test so
// that the runs spread over the test runner's jobs; under the sanitizers the first of each
// ten, which keeps every test within its time there.
struct SeedGroup {
    int32_t mission;
    int32_t firstSeed;
};
constexpr int32_t SEEDS_PER_TEST = 10;

class SampleBattlesTest : public ::testing::TestWithParam<SeedGroup> {};

TEST_P(SampleBattlesTest, EndWithNoAiMoveRefusedAndNoClientDifference) {
    const int32_t seeds = SANITIZED ? 1 : SEEDS_PER_TEST;
    for (int32_t seed = GetParam().firstSeed; seed < GetParam().firstSeed + seeds; ++seed) {
        RunnerOptions options = Options(GetParam().mission, seed);
        options.traced = false;  // the runner's own lines are enough here
        ExpectSoundEnd(Play(options),
                       "--mission " + std::to_string(GetParam().mission) + " --seed " + std::to_string(seed));
    }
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

struct HardSeed {
    int32_t mission, seed;
    const char* fault;
    bool senderDies;
};

class SampleBattlesSeedsTest : public ::testing::TestWithParam<HardSeed> {};

TEST_P(SampleBattlesSeedsTest, ASeedThatOnceShowedAFaultEndsSoundly) {
    const HardSeed& c = GetParam();
    const std::string what =
        std::string(c.fault) + ": --mission " + std::to_string(c.mission) + " --seed " + std::to_string(c.seed);
    const Outcome o = Play(Options(c.mission, c.seed));
    ExpectSoundEnd(o, what);
    if (c.senderDies) {
        EXPECT_TRUE(AnAnswerFollowsTheNextTurn(o.out)) << what << " no longer shows the case";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, SampleBattlesSeedsTest,
    ::testing::Values(
        // The answer of a unit of the player's team that died of its own command was dropped
        // once another unit was current: its kills, deaths and spawns never reached the client.
        HardSeed{2, 161, "the answer of a unit that died of its command", true},
        HardSeed{2, 303, "the answer of a unit that died of its command", true},
        HardSeed{3, 5, "the answer of a unit that died of its command", true},
        HardSeed{3, 177, "the answer of a unit that died of its command", true},
        // An enraged unit jumped ahead of every unit left on the board, the dead taken off
        // first: the client's board counted the dead it still held.
        HardSeed{3, 370, "a turn index after a death", false}, HardSeed{3, 486, "a turn index after a death", false},
        HardSeed{3, 847, "a turn index after a death", false}),
    [](const ::testing::TestParamInfo<HardSeed>& info) {
        return "Mission" + std::to_string(info.param.mission) + "Seed" + std::to_string(info.param.seed);
    });

// Saved at every round and resumed, a battle goes on as the uninterrupted one went on after
// the save, to the same end. One run saves in every round (a copy of the files kept per
// round); the resumed runs of a few rounds make a test.
struct Rounds {
    int32_t mission, seed, first, last;
};

class SaveAndResumeTest : public ::testing::TestWithParam<Rounds> {};

TEST_P(SaveAndResumeTest, EveryRoundSavedAndResumedEndsAsTheUninterruptedBattle) {
    namespace fs = std::filesystem;
    const Rounds r = GetParam();
    korv::test::TempDir state, copies;
    RunnerOptions saving = Options(r.mission, r.seed);
    saving.stateDir = state.Path().string();
    saving.saveAtRound = r.first;
    saving.onSaved = [&](int32_t round) {
        const fs::path into = copies.Path() / std::to_string(round);
        fs::create_directories(into);
        for (const auto& file : fs::directory_iterator(state.Path()))
            fs::copy(file.path(), into / file.path().filename());
    };
    const Outcome whole = Play(saving);
    ASSERT_EQ(whole.code, korv::battle::EXIT_ENDED) << whole.err;
    // The uninterrupted trace without its save lines, and where each round's save stood in it.
    std::vector<std::string> uninterrupted;
    std::vector<std::pair<int32_t, size_t>> saves;
    for (const std::string& line : korv::testing::TraceLines(whole.out)) {
        if (line.rfind("#save,round=", 0) != 0) {
            uninterrupted.push_back(line);
            continue;
        }
        const int32_t round = std::stoi(line.substr(12));
        EXPECT_EQ(round, saves.empty() ? r.first : saves.back().first + 1) << "a round without a save";
        saves.emplace_back(round, uninterrupted.size());
    }
    ASSERT_FALSE(saves.empty());
    for (const auto& [round, at] : saves) {
        if (round > r.last) break;
        RunnerOptions resuming = Options(r.mission, r.seed);
        resuming.stateDir = (copies.Path() / std::to_string(round)).string();
        resuming.resume = true;
        const Outcome resumed = Play(resuming);
        EXPECT_EQ(resumed.code, korv::battle::EXIT_ENDED) << round << "\n" << resumed.err;
        // After the start and its unit lines the resumed run traces what the uninterrupted one did after the save.
        std::vector<std::string> after = korv::testing::TraceLines(resumed.out);
        size_t k = 2;
        while (k < after.size() && after[k].rfind("i=", 0) == 0) ++k;
        after.erase(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(k));
        EXPECT_EQ(after, std::vector<std::string>(uninterrupted.begin() + static_cast<std::ptrdiff_t>(at),
                                                  uninterrupted.end()))
            << "saved at round " << round;
    }
    EXPECT_GE(saves.back().first, r.last) << "the battle ended before the last round of the test";
}

// Two short battles of each mission, every round of each.
std::vector<Rounds> EveryRoundOfTwoBattles() {
    std::vector<Rounds> tests;
    for (const auto& [mission, seed, rounds] : std::vector<std::tuple<int32_t, int32_t, int32_t>>{
             {1, 17, 8}, {1, 20, 8}, {2, 6, 17}, {2, 14, 17}, {3, 6, 13}, {3, 29, 14}})
        for (int32_t first = 1; first <= rounds; first += 3)
            tests.push_back({mission, seed, first, std::min(first + 2, rounds)});
    return tests;
}

INSTANTIATE_TEST_SUITE_P(TwoBattlesOfEveryMission, SaveAndResumeTest, ::testing::ValuesIn(EveryRoundOfTwoBattles()),
                         [](const ::testing::TestParamInfo<Rounds>& info) {
                             const Rounds& r = info.param;
                             return "Mission" + std::to_string(r.mission) + "Seed" + std::to_string(r.seed) +
                                    "Rounds" + std::to_string(r.first) + "To" + std::to_string(r.last);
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
