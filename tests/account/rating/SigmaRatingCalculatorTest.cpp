// Sigma rating deltas of a match against a real player or a bot, the floor of
// the game parameter minAccountPvpRatingValue, and the configuration read from
// the game parameters.

#include "account/rating/SigmaRatingCalculator.h"

#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "data/tables/GameParameters.h"

namespace {

using KorvaneServer::Rating::SigmaRatingCalculator;
using KorvaneServer::Rating::SigmaRatingCalculatorConfig;

// Checks the whole-number deltas SigmaRatingCalculator makes from the sigma curve: multiplied by a
// coefficient chosen by win or loss and by bot or real player, rounded half to even, and kept at
// no less than one point unless the loser's floor cuts in. Most tests pass a configuration from
// DefaultConfig, and one builds the calculator from the game parameters. The fixture resets those
// shared parameters before and after each of its tests, since the minimal rating also comes from
// them.
class SigmaRatingCalculatorTest : public ::testing::Test {
protected:
    void SetUp() override { GameParameters::ResetForTests(); }
    void TearDown() override { GameParameters::ResetForTests(); }

    // Only the minimal rating is set by the caller; the other fields keep their defaults, on which
    // the expected numbers below depend.
    static SigmaRatingCalculatorConfig DefaultConfig(int32_t minimalRating) {
        SigmaRatingCalculatorConfig config;
        config.sigmaConfig.minimalRating = minimalRating;
        return config;
    }
};

TEST_F(SigmaRatingCalculatorTest, DeltasAgainstARealPlayerAndABot) {
    struct Case {
        const char* what;
        int32_t winner, loser;
        bool opponentIsBot;
        int32_t winnerDelta, loserDelta;
    };
    // By default a win over a bot and a loss to a real player count half, the other two outcomes
    // in full. Half to even takes 4.5 to 4 but 45.5 to 46. In the far-above rows a raw 0.5 would
    // round to 0 and is raised to one point.
    const std::vector<Case> cases = {
        {"equal: 1.0 x 10 and 0.5 x -10", 1000, 1000, false, 10, -5},
        {"equal, a bot: 0.5 x 10 and 1.0 x -10", 1000, 1000, true, 5, -10},
        {"winner 1000 below: 91 and -45.5 (half to even)", 1000, 2000, false, 91, -46},
        {"winner 1000 below, a bot: 45.5 (half to even) and -91", 1000, 2000, true, 46, -91},
        {"winner 100 above: 9 and -4.5 (half to even)", 1100, 1000, false, 9, -4},
        {"winner 100 above, a bot: 4.5 (half to even) and -9", 1100, 1000, true, 4, -9},
        {"far above: 1 and -0.5, kept at -1", 100000, 1000, false, 1, -1},
        {"far above, a bot: 0.5 kept at 1, and -1", 100000, 1000, true, 1, -1},
    };
    // A minimal rating of 0 keeps the floor out of the way: the lowest loser stands at 1000 and
    // the largest loss is 91.
    const SigmaRatingCalculator calculator{DefaultConfig(0)};
    for (const Case& c : cases) {
        EXPECT_EQ(calculator.calcRatingDeltaForWinner(c.winner, c.loser, c.opponentIsBot), c.winnerDelta) << c.what;
        EXPECT_EQ(calculator.calcRatingDeltaForLoser(c.winner, c.loser, c.opponentIsBot), c.loserDelta) << c.what;
    }
}

TEST_F(SigmaRatingCalculatorTest, LoserStopsAtTheMinimalAccountRating) {
    // The floor is given twice, here and in the configuration. GetMinimalRating is static and has
    // no configuration to look at, so it answers from this parameter.
    GameParameters::minAccountPvpRatingValue = 1000;
    struct Case {
        const char* what;
        int32_t loser;
        bool winnerIsBot;
        int32_t expected;
    };
    // The floor shortens the loss: 1005 - 10 = 995 would be under 1000, so the delta becomes -5.
    // It is stronger than the one-point minimum, as a loser already at 1000 gets 0.
    const std::vector<Case> cases = {
        {"a bot wins: -10 from 1005 stops at 1000", 1005, true, -5},
        {"a real player wins: -5 from 1005 ends exactly at 1000", 1005, false, -5},
        {"a bot wins: -10 from 1010 ends exactly at 1000", 1010, true, -10},
        {"a loser at the floor keeps its rating", 1000, true, 0},
    };
    const SigmaRatingCalculator calculator{DefaultConfig(1000)};
    // The loser's rating is passed for both sides, so the sigma delta is the equal-player 10 in
    // each case and only the coefficient and the floor vary.
    for (const Case& c : cases)
        EXPECT_EQ(calculator.calcRatingDeltaForLoser(c.loser, c.loser, c.winnerIsBot), c.expected) << c.what;
    EXPECT_EQ(SigmaRatingCalculator::GetMinimalRating(), 1000);
}

TEST_F(SigmaRatingCalculatorTest, ABadSigmaConfigurationFailsAtEveryCalculation) {
    SigmaRatingCalculatorConfig config = DefaultConfig(0);
    config.sigmaConfig.ratingDeltaForEqualPlayers = 101;
    const SigmaRatingCalculator calculator{config};
    // Building the calculator with this configuration succeeds. Two rounds show that the refusal
    // is repeated at each calculation instead of being reported once.
    for (int call = 0; call < 2; ++call) {
        EXPECT_THROW(calculator.calcRatingDeltaForWinner(1000, 1000, false), korv::ArgumentException);
        EXPECT_THROW(calculator.calcRatingDeltaForLoser(1000, 1000, false), korv::ArgumentException);
    }
}

TEST_F(SigmaRatingCalculatorTest, ParameterlessConstructionReadsTheGameParameters) {
    GameParameters::pvpRatingSigmaCurveKoeffX1000 = 5;
    GameParameters::pvpRatingSigmaMinRatingDelta = 2;
    GameParameters::pvpRatingSigmaMaxRatingDelta = 60;
    GameParameters::pvpRatingSigmaRatingDeltaForEqualPlayers = 20;
    GameParameters::pvpRatingSigmaMinRating = 1234;  // not read
    // The calculator's minimal rating comes from this account parameter, which is why 900 and not
    // 1234 is expected below.
    GameParameters::minAccountPvpRatingValue = 900;
    GameParameters::pvpRatingUserWinTheBotKoeffX1000 = 250;
    GameParameters::pvpRatingUserLoseTheBotKoeffX1000 = 1500;
    GameParameters::pvpRatingUserWinTheRealPlayerKoeffX1000 = 750;
    GameParameters::pvpRatingUserLooseTheRealPlayerKoeffX1000 = 300;
    const SigmaRatingCalculator calculator;

    const auto& sigma = calculator.config.sigmaConfig;
    // The curve coefficient is given in thousandths like the player coefficients: 5 / 1000 =
    // 0.005.
    EXPECT_DOUBLE_EQ(sigma.curveKoeff, 0.005);
    EXPECT_EQ(sigma.minRatingDelta, 2);
    EXPECT_EQ(sigma.maxRatingDelta, 60);
    EXPECT_EQ(sigma.ratingDeltaForEqualPlayers, 20);
    EXPECT_EQ(sigma.minimalRating, 900);
    EXPECT_DOUBLE_EQ(calculator.config.userWinTheBotKoeff, 0.25);
    EXPECT_DOUBLE_EQ(calculator.config.userLoseTheBotKoeff, 1.5);
    EXPECT_DOUBLE_EQ(calculator.config.userWinTheRealPlayerKoeff, 0.75);
    EXPECT_DOUBLE_EQ(calculator.config.userLooseTheRealPlayerKoeff, 0.3);
    // Equal ratings 1000: sigma deltas 20 and -20.
    EXPECT_EQ(calculator.calcRatingDeltaForWinner(1000, 1000, true), 5);
    EXPECT_EQ(calculator.calcRatingDeltaForWinner(1000, 1000, false), 15);
    // The win coefficients give 20 x 0.25 = 5 and 20 x 0.75 = 15, the loss coefficients -20 x 1.5
    // = -30 and -20 x 0.3 = -6. Even the larger loss ends at 970, above the minimal 900, so the
    // floor changes nothing.
    EXPECT_EQ(calculator.calcRatingDeltaForLoser(1000, 1000, true), -30);
    EXPECT_EQ(calculator.calcRatingDeltaForLoser(1000, 1000, false), -6);
}

// The delta tables above are worked out from these defaults; the 10 is the delta in their equal
// rows before the coefficient.
TEST(SigmaRatingCalculatorConfig, DefaultsOfTheConfiguration) {
    const SigmaRatingCalculatorConfig config;
    EXPECT_EQ(config.userWinTheBotKoeff, 0.5);
    EXPECT_EQ(config.userLoseTheBotKoeff, 1.0);
    EXPECT_EQ(config.userWinTheRealPlayerKoeff, 1.0);
    EXPECT_EQ(config.userLooseTheRealPlayerKoeff, 0.5);
    EXPECT_EQ(config.sigmaConfig.ratingDeltaForEqualPlayers, 10);
}

}  // namespace
