/*
 * Checks GameUtils's random draws, day arithmetic, clamping and MD5 helpers, along with the random
 * sources behind the draws. GameUtils draws from a current source: its own seeded generator, or a
 * ScriptedRandom while a ScopedRandomSource is in scope. Days come from the server clock or the
 * device clock, which the tests set before asking. Generator and server clock are shared state, so
 * tests seed the first and put the second back to 0.
 */
#include "rules/board/GameUtils.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/DateTime.h"
#include "core/Exceptions.h"

namespace {

using korv::DateTime;

std::vector<uint8_t> BytesOf(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

class GameUtilsRandomTest : public ::testing::Test {
protected:
    // The same seed before each test makes the draws repeatable, so a range check can't fail in
    // one run and pass in the next.
    void SetUp() override { GameUtils::Seed(12345); }
};

TEST_F(GameUtilsRandomTest, RangesHold) {
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(GameUtils::Random(1), 0);
        // A range of 0 is answered with 0, not refused.
        EXPECT_EQ(GameUtils::Random(0), 0);
        EXPECT_EQ(GameUtils::RandomRange(5, 5), 5);
        int r = GameUtils::Random(6);
        EXPECT_TRUE(r >= 0 && r < 6) << r;
        int n = GameUtils::Random();
        // The upper bound is exclusive here too: the largest int is never returned.
        EXPECT_TRUE(n >= 0 && n < 2147483647) << n;
        // The float argument selects another overload; a plain 2 would draw an int that is 0 or 1.
        float f = GameUtils::Random(2.0f);
        EXPECT_TRUE(f >= 0.0f && f < 2.0f) << f;
    }
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(GameUtils::RandomRange(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));  // never 3, and every other value comes up
    seen.clear();
    for (int i = 0; i < 2000; ++i) seen.insert(GameUtils::RandomRange(-2, 1));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0}));
    for (int i = 0; i < 100; ++i) {
        // The range spans 2^32 - 1 values, too many for an int, so its width has to be computed in
        // a wider type. The lower bound is written as a subtraction because 2147483648 doesn't fit
        // an int literal.
        int wide = GameUtils::RandomRange(-2147483647 - 1, 2147483647);
        EXPECT_LT(wide, 2147483647);
    }
}

TEST_F(GameUtilsRandomTest, BadArgumentsThrow) {
    EXPECT_THROW(GameUtils::Random(-1), korv::ArgumentOutOfRangeException);
    // Crossed bounds throw, whereas equal bounds return that value, as tested above.
    EXPECT_THROW(GameUtils::RandomRange(4, 3), korv::ArgumentOutOfRangeException);
}

TEST_F(GameUtilsRandomTest, SameSeedSameSequence) {
    // Mixes the four kinds of draw, so the comparison also covers how far each one moves the
    // generator. The int results fit a double exactly.
    auto draw = [] {
        std::vector<double> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(GameUtils::Random(100));
            values.push_back(GameUtils::RandomRange(-10, 10));
            values.push_back(GameUtils::Random(1.0f));
            values.push_back(GameUtils::Random());
        }
        return values;
    };
    GameUtils::Seed(7);
    auto first = draw();
    GameUtils::Seed(7);
    EXPECT_EQ(draw(), first);
    GameUtils::Seed(8);
    EXPECT_NE(draw(), first);
}

TEST(SeededRandomTest, SequenceIsFixedForASeed) {
    // The generator is our own, so its outputs are part of the build's behaviour:
    // the same on every compiler and standard library. These are the first outputs
    // of the reference PCG32 for seed 42, sequence 54.
    korv::SeededRandom r(42);
    std::vector<uint32_t> values;
    for (int i = 0; i < 4; ++i) values.push_back(r.NextUInt32());
    korv::SeededRandom again(42);
    for (uint32_t v : values) EXPECT_EQ(again.NextUInt32(), v);
    // Fixed literals, because comparing two generators of equal seed would still pass if the
    // algorithm changed.
    EXPECT_EQ(values, (std::vector<uint32_t>{0xA15C02B7u, 0x7B47F409u, 0xBA1D3330u, 0x83D2F293u}));
    double d = r.NextDouble();
    EXPECT_TRUE(d >= 0.0 && d < 1.0);
    // The generator itself refuses an empty range, while GameUtils::Random(0) answers 0.
    EXPECT_THROW(r.Next(0), korv::ArgumentOutOfRangeException);
}

TEST(SeededRandomTest, AGivenStateContinuesTheSequenceWhereItWasTaken) {
    korv::SeededRandom r(42);
    // Moves the generator on with two kinds of draw, so the state taken isn't simply the one the
    // seed gives.
    r.Next(100);
    r.NextDouble();
    const uint64_t taken = r.State();
    std::vector<int32_t> later;
    for (int i = 0; i < 6; ++i) later.push_back(r.Next(1000));
    // A generator of another seed, put at the taken state, draws the same numbers.
    korv::SeededRandom resumed(7);
    // The state has to be all that a generator carries forward: if the seed also chose the stream,
    // a generator seeded with 7 could not continue the sequence of seed 42.
    resumed.SetState(taken);
    EXPECT_EQ(resumed.State(), taken);
    for (int32_t v : later) EXPECT_EQ(resumed.Next(1000), v);
    EXPECT_EQ(resumed.State(), r.State());
}

TEST(ReplaceableRandomTest, EachSourceIsReplacedOnItsOwn) {
    korv::ReplaceableRandom a;
    korv::ReplaceableRandom b;
    // The 1 is a queued value, not a seed. Replace takes a plain pointer, here to a local, so the
    // source has to outlive its use.
    korv::ScriptedRandom scripted{1};
    // Replace returns the replacement that was installed before, or null if the object was using
    // its own generator.
    EXPECT_EQ(a.Replace(&scripted), nullptr);
    EXPECT_EQ(&a.Get(), &scripted);
    EXPECT_EQ(&b.Get(), &b.Generator());
    EXPECT_NE(&a.Generator(), &b.Generator());
    // The scripted value is an offset from the lower bound: 4 + 1 = 5.
    EXPECT_EQ(korv::DrawInRange(a.Get(), 4, 6), 5);
    // Null goes back to the object's own generator.
    EXPECT_EQ(a.Replace(nullptr), &scripted);
    EXPECT_EQ(&a.Get(), &a.Generator());
}

TEST(ScriptedRandomTest, HandsOutQueuedValuesInOrder) {
    korv::ScriptedRandom scripted{2, 0};
    scripted.EnqueueDouble(0.75);
    scripted.Enqueue(4);
    ScopedRandomSource scoped(scripted);
    // The queue is 2, 0, 0.75, 4. The first value counts from the lower bound, 10 + 2 = 12, and
    // the fraction is scaled by the maximum, 0.75 * 4 = 3.
    EXPECT_EQ(GameUtils::RandomRange(10, 13), 12);
    EXPECT_EQ(GameUtils::Random(5), 0);
    EXPECT_EQ(GameUtils::Random(4.0f), 3.0f);
    EXPECT_EQ(GameUtils::Random(5), 4);
    EXPECT_EQ(scripted.Remaining(), 0u);
    // Empty ranges answer without drawing.
    EXPECT_EQ(GameUtils::Random(0), 0);
    EXPECT_EQ(GameUtils::RandomRange(5, 5), 5);
    // Six calls but four draws, so a script must not queue values for empty ranges.
    EXPECT_EQ(scripted.Draws(), 4u);
}

TEST(ScriptedRandomTest, Failures) {
    struct Case {
        const char* name;
        std::function<void(korv::ScriptedRandom&)> setup;
        std::function<void()> draw;
    };
    // Random(3) accepts 0 to 2, so a queued 3 is already too large, and a fraction must be below
    // 1. Ints and fractions aren't converted into each other: a script that gets out of step with
    // the code fails at the draw.
    const std::vector<Case> cases = {
        {"empty queue", [](auto&) {}, [] { GameUtils::Random(3); }},
        {"value out of range", [](auto& s) { s.Enqueue(3); }, [] { GameUtils::Random(3); }},
        {"negative value", [](auto& s) { s.Enqueue(-1); }, [] { GameUtils::Random(3); }},
        {"fraction for an int draw", [](auto& s) { s.EnqueueDouble(0.5); }, [] { GameUtils::Random(3); }},
        {"int for a fraction draw", [](auto& s) { s.Enqueue(0); }, [] { GameUtils::Random(1.0f); }},
        {"fraction out of range", [](auto& s) { s.EnqueueDouble(1.0); }, [] { GameUtils::Random(1.0f); }},
    };
    for (const Case& c : cases) {
        korv::ScriptedRandom scripted;
        c.setup(scripted);
        // The draws go through GameUtils and name no source, so the scripted one has to be
        // installed before they run.
        ScopedRandomSource scoped(scripted);
        EXPECT_THROW(c.draw(), korv::InvalidOperationException) << c.name;
    }
}

TEST(GameUtilsClockTest, ServerDays) {
    const int64_t midnight = DateTime::FromParts(2023, 4, 5).Milliseconds();
    struct Case {
        int64_t serverTime;
        int64_t tillNextDay;
        int32_t day;
    };
    // At midnight a full day is left and the new day number already holds; one millisecond
    // earlier, 1 is left and the number is one lower. Time 0 is the start of day 0.
    for (const Case& c : std::vector<Case>{
             {midnight, 86400000, static_cast<int32_t>(midnight / 86400000)},
             {midnight - 1, 1, static_cast<int32_t>(midnight / 86400000) - 1},
             {midnight + 1000, 86399000, static_cast<int32_t>(midnight / 86400000)},
             {0, 86400000, 0},
         }) {
        korv::Clock::SetServerTimeMillis(c.serverTime);
        EXPECT_EQ(GameUtils::CurrentServerTime(), c.serverTime);
        EXPECT_EQ(GameUtils::TimeTillNextServerDay(), c.tillNextDay) << c.serverTime;
        EXPECT_EQ(GameUtils::CurrentServerDay(), c.day) << c.serverTime;
    }
    // Static state again: put back to 0 so later tests don't inherit the last case.
    korv::Clock::SetServerTimeMillis(0);
}

TEST(GameUtilsClockTest, DeviceClockAndDaysWhateverTheTimeZone) {
    const int64_t utcMidnight = DateTime::FromParts(2023, 4, 5).Milliseconds();
    // The offsets reach far enough to put local time on another date than UTC. The day number and
    // the time till the next day must not follow it; CurrentTimeLocal alone moves with the offset.
    for (int64_t offsetHours : {-11, 0, 5, 14}) {
        korv::ManualClock clock(0, offsetHours * 3600 * DateTime::TICKS_PER_SECOND);
        korv::ScopedClock scoped(clock);
        clock.SetUtcMillis(utcMidnight - 1);
        EXPECT_EQ(GameUtils::CurrentDay(), utcMidnight / 86400000 - 1);
        EXPECT_EQ(GameUtils::TimeTillNextDay(), 1);
        clock.SetUtcMillis(utcMidnight);
        EXPECT_EQ(GameUtils::CurrentDay(), utcMidnight / 86400000);
        EXPECT_EQ(GameUtils::TimeTillNextDay(), 86400000);
        EXPECT_EQ(GameUtils::CurrentTime(), utcMidnight);
        EXPECT_EQ(GameUtils::CurrentTimeLocal(), utcMidnight + offsetHours * 3600000);
    }
    EXPECT_EQ(GameUtils::DayToTimeInSeconds(1), 86400);
    // 30000 * 86400 = 2592000000 is more than an int holds, so the multiplication has to be done
    // in 64 bits.
    EXPECT_EQ(GameUtils::DayToTimeInSeconds(30000), 2592000000LL);
}

TEST(GameUtilsTest, Clamp) {
    // Crossed bounds: above max gives max, otherwise below min gives min.
    struct Case {
        int value, min, max, expected;
    };
    // With the bounds 5 and 0, the value 3 is above max and gives 0, while -3 is not above max but
    // below min and gives 5. Checking min first would give 5 for both.
    for (const Case& c : std::vector<Case>{{7, 0, 5, 5}, {-1, 0, 5, 0}, {3, 0, 5, 3}, {3, 5, 0, 0}, {-3, 5, 0, 5},
                                           {5, 0, 5, 5}, {0, 0, 5, 0}}) {
        EXPECT_EQ(GameUtils::Clamp(c.value, c.min, c.max), c.expected) << c.value << " " << c.min << " " << c.max;
    }
    EXPECT_EQ(GameUtils::Clamp(1.5f, 0.0f, 1.0f), 1.0f);
    // Clamp also works on strings, which are compared alphabetically: "m" sorts after "k" and is
    // cut down to it.
    EXPECT_EQ(GameUtils::Clamp(std::string("m"), std::string("a"), std::string("k")), "k");
}

TEST(GameUtilsTest, AddToArray) {
    std::vector<int> empty;
    // The array is passed by reference and grows in place, with the new element at the end.
    GameUtils::AddToArray(4, empty);
    EXPECT_EQ(empty, std::vector<int>{4});
    std::vector<std::string> names{"a", "b"};
    GameUtils::AddToArray(std::string("c"), names);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(GameUtilsTest, Md5) {
    struct Case {
        std::string input;
        const char* hex;
        int32_t sum;
    };
    // A sum of -1 means no figure is given; the result is then compared just with the sum of the
    // digest bytes. The hex text is expected in upper case.
    for (const Case& c : std::vector<Case>{{"", "D41D8CD98F00B204E9800998ECF8427E", 2121},
                                           {"abc", "900150983CD24FB0D6963F7D28E17F72", 1960},
                                           {"message digest", "F96B697D7CB7938D525A2F31AAF161D0", -1}}) {
        auto bytes = BytesOf(c.input);
        EXPECT_EQ(GameUtils::CalculateMD5HashString(bytes), c.hex) << c.input;
        auto digest = GameUtils::CalculateMD5Hash(bytes);
        ASSERT_EQ(digest.size(), 16u);
        int32_t sum = 0;
        for (uint8_t b : digest) sum += b;
        // The int form is the sum of the 16 digest bytes, so it lies between 0 and 16 * 255 =
        // 4080.
        EXPECT_EQ(GameUtils::CalculateMD5HashInt(bytes), sum);
        if (c.sum >= 0) {
            EXPECT_EQ(sum, c.sum) << c.input;
        }
    }
}

TEST(GameUtilsTest, Constants) {
    EXPECT_EQ(GameUtils::BYTES_PER_TUTORIAL, 3);
    EXPECT_EQ(GameUtils::EMPTY_REWARD_ID, 666);
    EXPECT_EQ(GameUtils::MAX_COMPANIONS_PER_MISSION, 2);
    // Compared as a vector, so the order of the ids is fixed as well as the values.
    EXPECT_EQ(GameUtils::CHALLENGES_TO_SHOW_IN_REWARDS, (std::vector<int32_t>{1164, 1165, 1166}));
}

}  // namespace
