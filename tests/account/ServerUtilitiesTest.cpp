// The small server helpers: JSON escaping, the atomic integer, promo codes and
// weighted picks.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "account/AtomicInteger.h"
#include "rules/board/GameUtils.h"
#include "account/JsonUtils.h"
#include "account/ProbabilityUtils.h"
#include "account/PromocodeUtils.h"
#include "core/Exceptions.h"
#include "core/RandomSource.h"

namespace {

using KorvaneServer::AtomicInteger;
using KorvaneServer::JsonUtils;
using KorvaneServer::Promocode::PromocodeUtils;
using KorvaneServer::Utils::ProbabilityUtils;
using Weights = ProbabilityUtils::Weights;

TEST(JsonUtils, EscapesExactlyTheListedCharacters) {
    struct Case {
        std::string text;
        std::string escaped;
    };
    // Two texts are built with an explicit length, 6 and 9 bytes, because the longer one holds a
    // zero byte at which the plain constructor would stop. Both must come back unchanged: the
    // slash, the apostrophe, other control characters and UTF-8 bytes are not escaped.
    const std::vector<Case> cases = {
        {"a\"b", "a\\\"b"},
        {"back\\slash", "back\\\\slash"},
        {"\b\f\n\r\t", "\\b\\f\\n\\r\\t"},
        {"\\n", "\\\\n"},
        {std::string("/\x01\x7f\xc3\xa9'", 6), std::string("/\x01\x7f\xc3\xa9'", 6)},
        {std::string("\v\0\x1b<>&\xe2\x80\xa8", 9), std::string("\v\0\x1b<>&\xe2\x80\xa8", 9)},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(JsonUtils::JsonEscape(c.text), c.escaped) << c.text;
}

TEST(JsonUtils, EscapeAndQuote) {
    EXPECT_EQ(JsonUtils::JsonEscapeAndQuote("a\"b"), "\"a\\\"b\"");
    // Three characters become four once the quote is escaped, and the two outer quotes make six.
    EXPECT_EQ(JsonUtils::JsonEscapeAndQuote("a\"b").size(), 6u);
    EXPECT_EQ(JsonUtils::JsonEscapeAndQuote(42), "\"42\"");
    EXPECT_EQ(JsonUtils::JsonEscapeAndQuote(0.5f), "\"0.5\"");
    // A bool is written with a capital letter, unlike a JSON literal, and is quoted like the
    // numbers.
    EXPECT_EQ(JsonUtils::JsonEscapeAndQuote(true), "\"True\"");
}

TEST(AtomicInteger, ChangesReturnTheNewValueAndWrap) {
    AtomicInteger zero;
    EXPECT_EQ(zero.Get(), 0);
    AtomicInteger n(10);
    EXPECT_EQ(n.Increment(), 11);
    EXPECT_EQ(n.Decrement(), 10);
    EXPECT_EQ(n.Add(-15), -5);
    // Going past the top wraps to the lowest value instead of stopping at the limit.
    AtomicInteger top(INT32_MAX);
    EXPECT_EQ(top.Increment(), INT32_MIN);
}

// Four threads with 10000 increments each must give exactly 40000. If an increment were a separate
// read and write, two threads could read the same value and one step would vanish.
TEST(AtomicInteger, ConcurrentIncrementsAreNotLost) {
    AtomicInteger n;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&n] {
            for (int i = 0; i < 10000; ++i) n.Increment();
        });
    // Joining comes before the read, so the total is final; a thread destroyed while still
    // joinable would end the whole process.
    for (auto& t : threads) t.join();
    EXPECT_EQ(n.Get(), 40000);
}

// Turns the outcome into text, so one table can hold good and bad codes: an empty string means
// that nothing was thrown. It takes a pointer because a null code is one of the tested inputs.
std::string ValidationError(const std::string* code) {
    try {
        PromocodeUtils::EnsurePromoCodeIsValid(code);
    } catch (const korv::Exception& e) {
        return e.what();
    }
    return "";
}

TEST(PromocodeUtils, Validation) {
    const std::string lengthError = "The lenght of code must be in [5..10]";
    struct Case {
        std::string code;
        std::string error;
    };
    // Positions in the messages count from zero, so the 'c' of "ABcDE" is at #2. The length is
    // judged before the letters: the last code has an illegal letter but only three characters,
    // and gets the length error. The literals are split before "D" because D would otherwise be
    // read as one more hex digit of the escape.
    const std::vector<Case> cases = {
        {"ABCDE", ""},
        {"ABCDEFGHIJ", ""},
        {"ABCD", lengthError},
        {"ABCDEFGHIJK", lengthError},
        {"", lengthError},
        {"ABcDE", "Illegal character 'c' (at position #2) in promocode 'ABcDE'. Allowed alphabet is: "
                  "'ABCDEFGHIJKLMNOPQRSTUVWXYZ'."},
        {"AB1DE", "Illegal character '1' (at position #2) in promocode 'AB1DE'. Allowed alphabet is: "
                  "'ABCDEFGHIJKLMNOPQRSTUVWXYZ'."},
        {"A B C", "Illegal character ' ' (at position #1) in promocode 'A B C'. Allowed alphabet is: "
                  "'ABCDEFGHIJKLMNOPQRSTUVWXYZ'."},
        // Characters, not bytes: four letters and a two-byte letter are five characters.
        {"ABC\xc3\x89" "D", "Illegal character '\xc3\x89' (at position #3) in promocode 'ABC\xc3\x89" "D'. Allowed "
                            "alphabet is: 'ABCDEFGHIJKLMNOPQRSTUVWXYZ'."},
        {"AB\xc3\x89", lengthError},
    };
    for (const Case& c : cases) EXPECT_EQ(ValidationError(&c.code), c.error) << c.code;
    EXPECT_EQ(ValidationError(nullptr), "Code is null");
}

TEST(PromocodeUtils, GenerationDrawsEachLetterFromItsOwnGenerator) {
    // Each draw is an index into the alphabet: 0 gives A, 25 gives Z, 2 gives C, and so on for ten
    // letters.
    korv::ScriptedRandom script{0, 25, 2, 7, 11, 0, 1, 2, 3, 4};
    korv::ScriptedRandom shared;  // the game generator must not be drawn from
    ScopedRandomSource sharedScope(shared);
    PromocodeUtils::SetRandomSource(&script);
    const std::string code = PromocodeUtils::GeneratePromocode();
    // The script is used up and local to this test, so it is taken out before more codes are
    // generated below.
    PromocodeUtils::SetRandomSource(nullptr);
    EXPECT_EQ(code, "AZCHLABCDE");
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(shared.Draws(), 0u);

    // These letters are not scripted, so only the validity of the codes can be checked, not their
    // text.
    for (int i = 0; i < 20; ++i) {
        const std::string generated = PromocodeUtils::GeneratePromocode();
        EXPECT_EQ(ValidationError(&generated), "") << generated;
    }
    EXPECT_EQ(PromocodeUtils::GenerateRandomString(3, "xy").find_first_not_of("xy"), std::string::npos);
}

class WeightedPickTest : public ::testing::Test {
protected:
    korv::ScriptedRandom script;
    // Declared after the script, so it is destroyed first and the source is still alive when the
    // scope ends.
    ScopedRandomSource scope{script};
};

// With weights 7:1 and 8:3 the sum is 4: draw 0 falls to 7 and draws 1 to 3 fall to 8. The order
// of the entries matters, since with 8:3 first a draw of 3 gives 7. Weights below 1 are skipped,
// and when none is left the default -1 comes back without a draw.
TEST_F(WeightedPickTest, PicksByRunningTotal) {
    struct Case {
        Weights weights;
        std::vector<int32_t> draws;  // one r per pick, each in [0, sum)
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {{{7, 0}, {8, -3}}, {}, -1},
        {{}, {}, -1},
        {{{7, 1}}, {0}, 7},
        {{{7, 1}, {8, 3}}, {0}, 7},
        {{{7, 1}, {8, 3}}, {1}, 8},
        {{{7, 1}, {8, 3}}, {3}, 8},
        {{{7, 1}, {9, 0}, {8, 3}}, {1}, 8},
        {{{8, 3}, {7, 1}}, {3}, 7},
    };
    for (const Case& c : cases) {
        for (int32_t r : c.draws) script.Enqueue(r);
        // The draw count runs on across the cases, so only the difference belongs to this one.
        const size_t before = script.Draws();
        EXPECT_EQ(ProbabilityUtils::GetRandomObjectAccordingProbability(c.weights, -1), c.expected);
        EXPECT_EQ(script.Draws() - before, c.draws.size());
    }
}

// The weight -5 is left out rather than subtracted, so the sum is 1 + 3 = 4 and the draws run from
// 0 to 3.
TEST_F(WeightedPickTest, DrawRangeIsTheSumOfTheKeptWeights) {
    // A value at the sum itself is outside the draw, which the scripted source refuses.
    script.Enqueue(4);
    EXPECT_THROW(ProbabilityUtils::GetRandomObjectAccordingProbability({{7, 1}, {8, 3}, {9, -5}}, -1),
                 korv::InvalidOperationException);
}

// INT32_MAX + 1 does not fit a 32-bit draw. No value is queued, and the exception type differs
// from the one for a refused draw, so the two failures can't be confused.
TEST_F(WeightedPickTest, WeightsBeyondADrawAreAClearError) {
    EXPECT_THROW(ProbabilityUtils::GetRandomObjectAccordingProbability({{1, INT32_MAX}, {2, 1}}, -1),
                 korv::ArgumentOutOfRangeException);
}

TEST_F(WeightedPickTest, DistinctPicksRemoveWhatTheyPick) {
    Weights weights{{1, 5}, {2, 5}, {3, 0}};
    script.Enqueue(7);  // 2 of {1: 5, 2: 5}
    script.Enqueue(0);  // 1 of {1: 5}
    // The third pick finds only a weight below 1: the default id, no draw.
    const auto picks = ProbabilityUtils::GetRandomDistinctObjectsAccordingProbability(weights, 99, 3);
    EXPECT_EQ(picks, (std::vector<int32_t>{2, 1, 99}));
    // The picked keys are removed from the caller's own weights. Returning the default removes
    // nothing, so 3 stays.
    EXPECT_EQ(weights.Keys(), std::vector<int32_t>{3});
    EXPECT_EQ(script.Remaining(), 0u);
}

// Running out of entries ends the picks early, without padding: five picks from one entry give
// just that entry. If entries remain but none has a weight of 1 or more, the default is added once
// and the picks stop.
TEST_F(WeightedPickTest, DistinctPicksCountIsBoundedAndTheDefaultComesOnce) {
    Weights empty;
    EXPECT_TRUE(ProbabilityUtils::GetRandomDistinctObjectsAccordingProbability(empty, 0, 3).empty());
    Weights one{{4, 2}};
    EXPECT_TRUE(ProbabilityUtils::GetRandomDistinctObjectsAccordingProbability(one, 0, 0).empty());
    script.Enqueue(1);
    EXPECT_EQ(ProbabilityUtils::GetRandomDistinctObjectsAccordingProbability(one, 0, 5), std::vector<int32_t>{4});
    Weights zeros{{4, 0}, {5, 0}};
    EXPECT_EQ(ProbabilityUtils::GetRandomDistinctObjectsAccordingProbability(zeros, 9, 2), std::vector<int32_t>{9});
    EXPECT_EQ(zeros.Count(), 2u);
}

TEST_F(WeightedPickTest, RandomItemAndShuffle) {
    EXPECT_EQ(ProbabilityUtils::GetRandomItem(std::vector<int>{5}), 5);
    // A list of one item needs no draw, so the script is untouched.
    EXPECT_EQ(script.Draws(), 0u);
    script.Enqueue(2);
    EXPECT_EQ(ProbabilityUtils::GetRandomItem(std::vector<int>{5, 6, 7}), 7);
    try {
        ProbabilityUtils::GetRandomItem(std::vector<int>{});
        // Reached only if nothing was thrown; without it an empty list that returned an item would
        // pass unnoticed.
        ADD_FAILURE() << "an empty list gave an item";
    } catch (const korv::Exception& e) {
        EXPECT_STREQ(e.what(), "List is empty!");
    }

    // n = 4: k 0 swaps items 0 and 3; n = 3: k 2 keeps; n = 2: k 0 swaps 0 and 1.
    std::vector<char> items = {'a', 'b', 'c', 'd'};
    // Four items take three draws, as the last one left has nowhere to go. The list goes from a b
    // c d to d b c a, stays so, then becomes b d c a.
    for (int32_t k : {0, 2, 0}) script.Enqueue(k);
    ProbabilityUtils::Shuffle(items);
    EXPECT_EQ(items, (std::vector<char>{'b', 'd', 'c', 'a'}));
    EXPECT_EQ(script.Remaining(), 0u);
}

}  // namespace
