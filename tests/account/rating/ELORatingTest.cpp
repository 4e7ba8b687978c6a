// Elo: win probability, the rating factor around its interpolation thresholds,
// and the refusal of a configuration that would divide by zero.

#include "account/rating/ELORating.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/Exceptions.h"

namespace {

using KorvaneServer::Rating::ELORating;
using KorvaneServer::Rating::ELORatingConfig;

// Checks the Elo arithmetic of ELORating, mostly with the default configuration and tables of
// ratings with expected doubles. The rating factor comes from clamped interpolation between two
// thresholds, the win probability from the rating difference, and the winner and loser deltas
// multiply the two. Bad configurations are refused when a delta is calculated, not when the object
// is built.
TEST(ELORating, FactorFallsLinearlyBetweenTheThresholdsAndIsClampedOutside) {
    struct Case {
        int32_t rating;
        double expected;
    };
    // The factor drops 25 over 2000 rating points, from 30 at 1000 to 5 at 3000. One point inside
    // either threshold therefore differs by 25/2000, and the middle, 2000, gives 17.5.
    const std::vector<Case> cases = {
        {500, 30},  {999, 30},      {1000, 30}, {1001, 30 - 25.0 / 2000}, {2000, 17.5},
        {2999, 5 + 25.0 / 2000},    {3000, 5},  {3001, 5},                 {4000, 5},
    };
    const ELORating elo{ELORatingConfig{}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(elo.calcInterpolatedKoeff(c.rating), c.expected) << c.rating;
}

TEST(ELORating, WinProbabilityFollowsTheRatingDifference) {
    struct Case {
        int32_t user, opponent;
        double expected;
    };
    // The probability is 1 / (1 + 10^((opponent - user) / 1000)). A user 1000 above gets 1 / (1 +
    // 0.1), one 1000 below gets 1 / (1 + 10), and 500 above gives the exponent -0.5, hence the
    // square root.
    const std::vector<Case> cases = {
        {1000, 1000, 0.5},
        {2000, 1000, 1 / 1.1},
        {1000, 2000, 1 / 11.0},
        {1500, 1000, 1 / (1 / std::sqrt(10.0) + 1)},
    };
    const ELORating elo{ELORatingConfig{}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(elo.calcWinProbability(c.user, c.opponent), c.expected) << c.user << " vs " << c.opponent;
}

TEST(ELORating, DeltasTakeTheFactorAtTheWinnersRating) {
    const ELORating elo{ELORatingConfig{}};
    // Arguments go winner first, loser second, in both methods. Equal ratings give (1 - 0.5) x 30
    // = 15, and the loser's side is halved again by the lose coefficient: -0.5 x 30 x 0.5 = -7.5.
    EXPECT_DOUBLE_EQ(elo.calcRatingDeltaForWinner(1000, 1000), 15);
    EXPECT_DOUBLE_EQ(elo.calcRatingDeltaForLoser(1000, 1000), -7.5);
    // K(2000) = 17.5 for both sides, though the loser stands at 1000.
    EXPECT_DOUBLE_EQ(elo.calcRatingDeltaForWinner(2000, 1000), (1 - 1 / 1.1) * 17.5);
    EXPECT_DOUBLE_EQ(elo.calcRatingDeltaForLoser(2000, 1000), -(1 / 11.0) * 17.5 * 0.5);
    // The favourite loses here: its win probability was 1/1.1, but the factor is the 30 of the
    // winner at 1000, not the 17.5 of its own 2000.
    EXPECT_DOUBLE_EQ(elo.calcRatingDeltaForLoser(1000, 2000), -(1 / 1.1) * 30 * 0.5);
}

TEST(ELORating, ExtremeRatingsDoNotOverflowTheDifference) {
    const ELORating elo{ELORatingConfig{}};
    // The difference, 4294967295, does not fit 32 bits. Wrapped it would be -1 and the probability
    // close to 0.5. Taken in full, the power overflows to infinity and the result is exactly 0, or
    // it vanishes in the opposite case and the result is exactly 1.
    EXPECT_EQ(elo.calcWinProbability(INT32_MIN, INT32_MAX), 0);
    EXPECT_EQ(elo.calcWinProbability(INT32_MAX, INT32_MIN), 1);
}

TEST(ELORating, InterpolationWithClampInGeneralForm) {
    struct Case {
        double value, from, to, dstFrom, dstTo, expected;
    };
    // The lower threshold is tested first. With the thresholds reversed to 10 and 0, the value 7
    // is past both, yet takes the first destination, 1; only 11, above the 10, takes the second.
    const std::vector<Case> cases = {
        {5, 0, 10, 100, 200, 150},
        {-1, 0, 10, 100, 200, 100},
        {11, 0, 10, 100, 200, 200},
        {0, 0, 10, 100, 200, 100},
        {10, 0, 10, 100, 200, 200},
        // Equal or reversed thresholds never reach the division.
        {5, 5, 5, 1, 2, 1},
        {6, 5, 5, 1, 2, 2},
        {7, 10, 0, 1, 2, 1},
        {11, 10, 0, 1, 2, 2},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ELORating::interpolateWithClamp(c.value, c.from, c.to, c.dstFrom, c.dstTo), c.expected)
            << c.value << " in [" << c.from << ", " << c.to << "]";
}

TEST(ELORating, ConfigurationsThatWouldDivideByZeroAreRefused) {
    ELORatingConfig zeroNormalizer;
    zeroNormalizer.exponentNormalizer = 0;
    ELORatingConfig minusOneBase;  // (-1)^1 + 1 == 0
    minusOneBase.exponentBase = -1;
    struct Case {
        const char* what;
        ELORatingConfig config;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"normalizer 0", zeroNormalizer, "Bad params for ELORatingConfig: exponentNormalizer is 0"},
        {"base -1", minusOneBase, "Bad params for ELORatingConfig: exponentBase -1 makes the win probability divide by 0"},
    };
    for (const Case& c : cases) {
        // Construction stands outside the try block because it must succeed even with a bad
        // configuration; an exception here would fail the test.
        const ELORating elo{c.config};
        try {
            // Ratings 1000 apart over the normalizer 1000 make the exponent exactly 1, which is
            // what brings base -1 to a zero divisor.
            elo.calcRatingDeltaForWinner(1000, 2000);
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const korv::ArgumentException& e) {
            EXPECT_STREQ(e.what(), c.message) << c.what;
        }
    }
}

}  // namespace
