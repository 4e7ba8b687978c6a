// The common library's helpers, where they differ from the server utilities'.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/board/GameUtils.h"
#include "account/PromocodeUtils.h"
#include "core/Clock.h"
#include "core/Exceptions.h"
#include "core/RandomSource.h"
#include "protocol/common/ArrayUtils.h"
#include "protocol/common/AtomicInteger.h"
#include "protocol/common/ChapterUtils.h"
#include "protocol/common/CommonUtils.h"
#include "protocol/common/Constants.h"
#include "protocol/common/DateTimeUtils.h"
#include "protocol/common/ExtensionMethods.h"
#include "protocol/common/JsonUtils.h"
#include "protocol/common/ProbabilityUtils.h"
#include "protocol/common/PromocodeUtils.h"

namespace {

using namespace KorvaneCommon::Utils;

// The lowest int32 is written as -2147483647 - 1 because 2147483648 does not fit an int: negating
// that literal would give an element of another type, and the braced list would no longer deduce.
// The negative odd value matters because -1 % 2 is -1 in C++, so a check against 1 would miss it.
TEST(CommonExtensionMethods, IsEven) {
    for (int32_t value : {0, 2, -4, 2147483646, -2147483647 - 1}) EXPECT_TRUE(KorvaneCommon::ExtensionMethods::IsEven(value)) << value;
    for (int32_t value : {1, -1, 3, 2147483647}) EXPECT_FALSE(KorvaneCommon::ExtensionMethods::IsEven(value)) << value;
}

// Chapters and positions both count from 1. A pair outside the table gives -1 and an unknown
// chapter an empty list, neither of them an exception.
TEST(CommonChapterUtils, FixedTable) {
    EXPECT_EQ(ChapterUtils::GetMaxChapter(), 3);
    struct Case {
        int32_t chapter;
        int32_t position;
        int32_t expected;
    };
    // The pairs sit on the table's edges: position 7 is the last of chapter 3, so 8 gives -1;
    // chapter 4 is past the maximum of 3; and 0 is refused both as a chapter and as a position.
    const std::vector<Case> cases = {{3, 7, 1066}, {3, 8, -1}, {4, 1, -1}, {1, 1, 38},
                                     {2, 6, 1044}, {1, 0, -1}, {0, 1, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(ChapterUtils::GetVictoryChallengeId(c.chapter, c.position), c.expected)
            << c.chapter << "/" << c.position;
    EXPECT_TRUE(ChapterUtils::HasChapter(1));
    EXPECT_FALSE(ChapterUtils::HasChapter(0));
    // The list is in position order: its sixth entry, 1044, is the same id that chapter 2,
    // position 6 gives above.
    EXPECT_EQ(ChapterUtils::GetVictoryChallenges(2), (korv::List<int32_t>{1043, 1073, 1074, 1069, 1070, 1044}));
    EXPECT_TRUE(ChapterUtils::GetVictoryChallenges(5).empty());
    EXPECT_TRUE(ChapterUtils::HasVictoryChallengeInChapter(3, 7));
    EXPECT_FALSE(ChapterUtils::HasVictoryChallengeInChapter(3, -1));
}

// Puts a scripted generator behind CommonUtils for each test. CommonUtils is given a plain pointer
// to a member of the fixture, so TearDown must detach it before the fixture is destroyed.
class CommonPickTest : public ::testing::Test {
protected:
    void SetUp() override { CommonUtils::SetRandomSource(&script); }
    void TearDown() override { CommonUtils::SetRandomSource(nullptr); }
    korv::ScriptedRandom script;
};

// Each weight becomes its whole percentage of the sum, rounded down, and the draw is matched
// against the running totals. Weights 2 and 1 give 66 and 33: draws 0 to 65 pick the first entry
// and 66 to 98 the second. The total is then 99, not 100.
TEST_F(CommonPickTest, WeightsBecomePercentages) {
    struct Case {
        korv::Dictionary<int32_t, int32_t> weights;
        int32_t r;  // drawn in [0, total of the normalised weights)
        int32_t expected;
    };
    // The draws stand on both sides of each border. The last case puts a zero weight between the
    // two others and still expects the entry after it.
    const std::vector<Case> cases = {
        {{{1, 50}, {2, 50}}, 49, 1},
        {{{1, 50}, {2, 50}}, 50, 2},
        {{{1, 1}, {2, 3}}, 24, 1},  // 25 and 75
        {{{1, 1}, {2, 3}}, 25, 2},
        {{{1, 2}, {2, 1}}, 65, 1},  // 66 and 33
        {{{1, 2}, {2, 1}}, 66, 2},
        {{{1, 2}, {2, 1}}, 98, 2},
        {{{1, 2}, {3, 0}, {2, 1}}, 98, 2},
    };
    for (const Case& c : cases) {
        script.Enqueue(c.r);
        EXPECT_EQ(ProbabilityUtils::GetRandomObjectAccordingProbability(c.weights, -1), c.expected) << c.r;
    }
    // 66 + 33: a draw at 99 is outside the normalised total.
    script.Enqueue(99);
    EXPECT_THROW(ProbabilityUtils::GetRandomObjectAccordingProbability({{1, 2}, {2, 1}}, -1),
                 korv::InvalidOperationException);
}

// With 200 weights of 1, each share is 100 / 200, which rounds down to 0. Entry 500 is added last
// with weight 0, so a result of 200 shows that zero weights are dropped before the last entry is
// chosen.
TEST_F(CommonPickTest, TinyWeightsVanishAndTheLastKeptEntryIsPicked) {
    korv::Dictionary<int32_t, int32_t> weights;
    for (int32_t id = 1; id <= 200; ++id) weights.Add(id, 1);
    weights.Add(500, 0);
    // Every weight becomes 0; the draw over a total of 0 takes no value.
    EXPECT_EQ(ProbabilityUtils::GetRandomObjectAccordingProbability(weights, -1), 200);
    EXPECT_EQ(script.Draws(), 0u);
    // When no entry has a weight above zero, or there is no entry at all, the caller's default
    // comes back.
    EXPECT_EQ(ProbabilityUtils::GetRandomObjectAccordingProbability({{1, 0}}, -1), -1);
    EXPECT_EQ(ProbabilityUtils::GetRandomObjectAccordingProbability({}, -7), -7);
}

// Two generators are installed side by side, and the game's shared one must stay undrawn. Even a
// single candidate uses up a draw: were the queued 0 left over, Random(5) would return it instead
// of 3.
TEST_F(CommonPickTest, DrawsComeFromTheCommonGeneratorNotTheGames) {
    korv::ScriptedRandom shared;
    ScopedRandomSource scope(shared);
    script.Enqueue(0);
    EXPECT_EQ(ProbabilityUtils::GetRandomObjectAccordingProbability({{4, 10}}, -1), 4);
    EXPECT_EQ(shared.Draws(), 0u);
    script.Enqueue(3);
    EXPECT_EQ(CommonUtils::Random(5), 3);
    script.Enqueue(2);
    // The draw is an offset from the lower bound: 10 + 2 = 12. Equal bounds return that bound.
    EXPECT_EQ(CommonUtils::RandomRange(10, 15), 12);
    EXPECT_EQ(CommonUtils::RandomRange(4, 4), 4);
    EXPECT_EQ(CommonUtils::Random(0), 0);
    script.EnqueueDouble(0.5);
    // The float argument selects the overload that scales a fraction: 0.5 * 3 = 1.5.
    EXPECT_FLOAT_EQ(CommonUtils::Random(3.0f), 1.5f);
    EXPECT_THROW(CommonUtils::Random(-1), korv::ArgumentOutOfRangeException);
    EXPECT_THROW(CommonUtils::RandomRange(2, 1), korv::ArgumentOutOfRangeException);
}

TEST(CommonUtils, DigestsArraysAndClamp) {
    const std::vector<uint8_t> abc = {'a', 'b', 'c'};
    EXPECT_EQ(CommonUtils::CalculateMD5HashString(abc), "900150983CD24FB0D6963F7D28E17F72");
    // The expected 1960 equals the sum of the sixteen digest bytes, 0x90 + 0x01 + 0x50 and so on
    // up to 0x72.
    EXPECT_EQ(CommonUtils::CalculateMD5HashInt(abc), 1960);
    EXPECT_EQ(CommonUtils::CalculateMD5Hash(abc).size(), 16u);
    std::vector<int> array;
    CommonUtils::AddToArray(4, array);
    CommonUtils::AddToArray(5, array);
    EXPECT_EQ(array, (std::vector<int>{4, 5}));
    // Crossed bounds: above max gives max, anything else min.
    EXPECT_EQ(CommonUtils::Clamp(7, 5, 0), 0);
    EXPECT_EQ(CommonUtils::Clamp(-3, 5, 0), 5);
    // The value 0 equals the maximum but is not above it, so the lower bound of 5 wins.
    EXPECT_EQ(CommonUtils::Clamp(0, 5, 0), 5);
    EXPECT_EQ(CommonUtils::Clamp(3, 0, 5), 3);
}

TEST(CommonDateTimeUtils, TodayByTheDeviceClock) {
    // One second before midnight UTC on a leap day, with a device offset of three hours in ticks
    // of 100 ns. Locally it is already 02:59:59 on 1 March, so counting to the local midnight
    // would give over 21 hours instead of the 1000 ms expected below.
    korv::ManualClock clock(korv::DateTime::FromParts(2024, 2, 29, 23, 59, 59).ticks, 3 * 3600 * 10000000LL);
    korv::ScopedClock scope(clock);
    EXPECT_EQ(DateTimeUtils::CurrentDay(), DateTimeUtils::GetNowDayFrom0001YearUTC());
    EXPECT_EQ(DateTimeUtils::CurrentTime(), DateTimeUtils::CurrentTimeInMillisUTC());
    EXPECT_EQ(DateTimeUtils::CurrentTime(), clock.UtcNowTicks() / 10000);
    EXPECT_EQ(DateTimeUtils::MILLISECONDS_IN_MINUTE, 60000);
    EXPECT_EQ(DateTimeUtils::TimeTillNextDayUTC(), 1000);
    // A leap day survives parsing and formatting unchanged, while a T between date and time is
    // refused.
    EXPECT_EQ(DateTimeUtils::ToYYYYMMDD_HHMMSS(DateTimeUtils::FromYYYMMDD_hhmmss("2020-02-29 23:59:59")),
              "2020-02-29 23:59:59");
    EXPECT_THROW(DateTimeUtils::FromYYYMMDD_hhmmss("2020-02-29T23:59:59"), korv::FormatException);
}

TEST(CommonPromocodeUtils, SameRulesOwnGenerator) {
    const std::string lowercase = "abcde";
    EXPECT_THROW(KorvaneCommon::Promocode::PromocodeUtils::EnsurePromoCodeIsValid(lowercase), korv::ArgumentException);
    EXPECT_NO_THROW(KorvaneCommon::Promocode::PromocodeUtils::EnsurePromoCodeIsValid(std::string("ZZZZZ")));

    // Each draw is an index into the alphabet, 1 for B and 25 for Z, so the ten values spell nine
    // B's and a Z. The server's script is left empty to show that its generator is not used.
    korv::ScriptedRandom commonScript{1, 1, 1, 1, 1, 1, 1, 1, 1, 25};
    korv::ScriptedRandom serverScript;
    KorvaneCommon::Promocode::PromocodeUtils::SetRandomSource(&commonScript);
    KorvaneServer::Promocode::PromocodeUtils::SetRandomSource(&serverScript);
    EXPECT_EQ(KorvaneCommon::Promocode::PromocodeUtils::GeneratePromocode(), "BBBBBBBBBZ");
    // Both utilities hold pointers to local scripts, so they are detached before the test returns.
    KorvaneCommon::Promocode::PromocodeUtils::SetRandomSource(nullptr);
    KorvaneServer::Promocode::PromocodeUtils::SetRandomSource(nullptr);
    EXPECT_EQ(serverScript.Draws(), 0u);
}

TEST(CommonTwins, IdenticalHelpers) {
    KorvaneCommon::AtomicInteger n(1);
    // Add returns the value after the addition, 1 + 2, not the one before it.
    EXPECT_EQ(n.Add(2), 3);
    EXPECT_EQ(JsonUtils::JsonEscapeAndQuote("a\"b"), "\"a\\\"b\"");
    const std::vector<int32_t> ints = {1, 2};
    EXPECT_EQ(KorvaneCommon::ArrayUtils::ToString(ints), "(1, 2)");
    EXPECT_EQ(KorvaneCommon::ArrayUtils::ToString(std::vector<int32_t>{}), "()");
}

TEST(CommonConstants, TextAndValues) {
    EXPECT_EQ(Constants::ToString(),
              "BUILD_VERSION: 1.1.9; REQUIRED_BUILD_VERSION: 1.1.8; BETA_BUILD_VERSION: 1.1.9;");
    EXPECT_EQ(Constants::INVALID_REQUEST_UID, -1);
    EXPECT_FALSE(Constants::IS_OFFLINE_BUILD);
    EXPECT_STREQ(Constants::FAKE_ACCOUNT_FILE, "fake_account_data");
    // This index is one past the highest chapter, 3, that ChapterUtils reports.
    EXPECT_EQ(Constants::COMING_SOON_CHAPTER_INDEX, 4);
}

}  // namespace
