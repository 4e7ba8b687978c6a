// The sigmoid curve, the deltas it gives a match, the floor of the loser's new
// rating and the checks of configuration and ratings.

#include "account/rating/SigmaRating.h"

#include <functional>

#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "data/tables/GameParameters.h"

namespace {

using KorvaneServer::Rating::SigmaRating;
using KorvaneServer::Rating::SigmaRatingConfig;

// The curve and the three deltas keep their defaults (0.003, 1, 100, 10), on which the expected
// numbers below rest. Overwriting the minimal rating frees these tests from whatever
// GameParameters holds.
SigmaRatingConfig ConfigWithMinimalRating(int32_t minimalRating) {
    SigmaRatingConfig config;
    config.minimalRating = minimalRating;
    return config;
}

TEST(SigmaRating, CurvePassesThroughItsMiddleValueAndTendsToItsBounds) {
    struct Case {
        double x, expected;
    };
    // The middle value 10 is not halfway between the bounds, so the sides differ: the distance to
    // 1 starts at 9, the distance to 100 at 90. At x = 1000 and x = -1000 both have shrunk by 2 /
    // (1 + e^3): 1 + 18 / 21.0855 = 1.854 and 100 - 180 / 21.0855 = 91.463.
    const std::vector<Case> cases = {
        {0, 10}, {1000, 1.854}, {-1000, 91.463}, {100, 8.660}, {100000, 1}, {-100000, 100},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SigmaRating::smartSigmoid(0.003, 1, 100, 10, c.x), c.expected, 0.0005) << c.x;
}

TEST(SigmaRating, DeltasOfAMatch) {
    struct Case {
        const char* what;
        int32_t winner, looser;
        std::array<int32_t, 2> expected;
    };
    // The floor cuts the loser's delta alone, so the pair need not sum to zero: at 3 a loss of 10
    // would give -7, so the delta becomes 1 - 3 = -2 while the winner still gains 10. Ratings this
    // low are accepted because the minimal rating is set to 0.
    const std::vector<Case> cases = {
        {"equal ratings", 1000, 1000, {10, -10}},
        {"winner 1000 above: s 1.854", 2000, 1000, {2, -2}},
        {"winner 1000 below: s 91.463", 1000, 2000, {91, -91}},
        {"winner 100 above: s 8.660 rounds up", 1100, 1000, {9, -9}},
        {"far above: s near 1", 100000, 1000, {1, -1}},
        {"loser at 3 would fall below minRatingDelta 1", 3, 3, {10, -2}},
        {"loser at 11 ends exactly at 1", 11, 11, {10, -10}},
        {"loser at 10 would end at 0", 10, 10, {10, -9}},
        {"loser at 1 keeps its rating", 1, 1, {10, 0}},
    };
    const SigmaRating sigma{ConfigWithMinimalRating(0)};
    for (const Case& c : cases) {
        EXPECT_EQ(sigma.getRatingDeltas(c.winner, c.looser), c.expected) << c.what;
        EXPECT_EQ(sigma.calcRatingDeltaForWinner(c.winner, c.looser), c.expected[0]) << c.what;
        EXPECT_EQ(sigma.calcRatingDeltaForLoser(c.winner, c.looser), c.expected[1]) << c.what;
    }
}

TEST(SigmaRating, RatingsBelowTheMinimalRatingAreRefused) {
    struct Case {
        int32_t winner, looser;
        const char* message;  // null when accepted
    };
    // The bound is inclusive: 1000 passes, and 999 is refused on either side. The message names
    // the ratings in argument order, whichever is too low.
    const std::vector<Case> cases = {
        {1000, 1000, nullptr},
        {999, 1500,
         "Bad params: winnerRating or looserRating is less than minimalRating. winnerRating:999; looserRating: 1500; "
         "config.minimalRating: 1000"},
        {1500, 999,
         "Bad params: winnerRating or looserRating is less than minimalRating. winnerRating:1500; looserRating: 999; "
         "config.minimalRating: 1000"},
    };
    const SigmaRating sigma{ConfigWithMinimalRating(1000)};
    for (const Case& c : cases) {
        if (!c.message) {
            EXPECT_NO_THROW(sigma.getRatingDeltas(c.winner, c.looser));
            continue;
        }
        try {
            sigma.getRatingDeltas(c.winner, c.looser);
            // Reached only when the call returns; an exception of an unrelated type leaves the
            // catch and fails the test through gtest.
            ADD_FAILURE() << c.winner << " vs " << c.looser << ": no exception";
        } catch (const korv::ArgumentException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(SigmaRating, ADeltaOutsideTheInt32RangeIsRefused) {
    // The loser at INT32_MIN would need 1 - INT32_MIN to reach minRatingDelta.
    const SigmaRating sigma{ConfigWithMinimalRating(INT32_MIN)};
    try {
        // The delta is 1 + 2147483648 = 2147483649, two above INT32_MAX; wrapped to int32 it would
        // be -2147483647, a plausible loss. The minimal rating is INT32_MIN too, or the rating
        // itself would be refused first.
        sigma.getRatingDeltas(0, INT32_MIN);
        ADD_FAILURE() << "no exception";
    } catch (const korv::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "Rating delta 2147483649 is outside the int32 range");
    }
}

TEST(SigmaRatingConfig, ValidationAcceptsOnlyOrderedDeltas) {
    struct Case {
        int32_t min, max, equal;
        bool valid;
    };
    // The rule is min <= equal <= max with both ends allowed. Each refused row breaks just one of
    // the two comparisons: 5/4/5 is above max, 5/4/4 below min.
    const std::vector<Case> cases = {
        {1, 100, 10, true}, {1, 100, 1, true},   {1, 100, 100, true}, {7, 7, 7, true},
        {1, 100, 101, false}, {1, 100, 0, false}, {5, 4, 5, false},   {5, 4, 4, false},
    };
    for (const Case& c : cases) {
        SigmaRatingConfig config = ConfigWithMinimalRating(0);
        config.minRatingDelta = c.min;
        config.maxRatingDelta = c.max;
        config.ratingDeltaForEqualPlayers = c.equal;
        const std::string what = std::to_string(c.min) + "/" + std::to_string(c.max) + "/" + std::to_string(c.equal);
        if (c.valid) {
            EXPECT_NO_THROW(config.validate()) << what;
            EXPECT_NO_THROW(SigmaRating{config}) << what;
            continue;
        }
        // The constructor must refuse what validate() refuses, with the same message, so no
        // SigmaRating exists with unordered deltas.
        const std::vector<std::function<void()>> checks = {[&] { config.validate(); },
                                                           [&] { SigmaRating sigma{config}; }};
        for (const auto& check : checks) {
            try {
                check();
                ADD_FAILURE() << what << ": no exception";
            } catch (const korv::ArgumentException& e) {
                EXPECT_STREQ(e.what(), "Bad params for SigmaRatingConfig") << what;
            }
        }
    }
}

class SigmaRatingConfigParametersTest : public ::testing::Test {
protected:
    // The parameters are static and shared by the process; resetting on both sides keeps 700 and
    // 800 out of other tests.
    void SetUp() override { GameParameters::ResetForTests(); }
    void TearDown() override { GameParameters::ResetForTests(); }
};

TEST_F(SigmaRatingConfigParametersTest, DefaultsTakeTheMinimalRatingWhenMade) {
    GameParameters::minAccountPvpRatingValue = 700;
    const SigmaRatingConfig config;
    // Changed after the config was made: it must keep 700, the value copied at construction, while
    // a config made later takes 800.
    GameParameters::minAccountPvpRatingValue = 800;
    EXPECT_EQ(config.minimalRating, 700);
    EXPECT_EQ(config.curveKoeff, 0.003);
    EXPECT_EQ(config.minRatingDelta, 1);
    EXPECT_EQ(config.maxRatingDelta, 100);
    EXPECT_EQ(config.ratingDeltaForEqualPlayers, 10);
    EXPECT_EQ(SigmaRatingConfig().minimalRating, 800);
}

}  // namespace
