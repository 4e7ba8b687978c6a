// Elo rating deltas of a match, with and without a bot, and the configuration
// the parameterless calculator reads from the game parameters.

#include "account/rating/RatingCalculator.h"

#include <gtest/gtest.h>

#include "data/tables/GameParameters.h"

namespace {

using KorvaneServer::Rating::RatingCalculator;
using KorvaneServer::Rating::RatingCalculatorConfig;

// Checks the whole-number deltas RatingCalculator makes from the Elo values: scaled by a bot
// coefficient where the opponent is a bot, rounded half to even, and kept at no less than one
// point either way. Explicit configurations serve the delta tables, while the fixture tests set
// the game parameters and build the calculator without arguments. Those parameters are shared
// static state, so the fixture resets them on both sides of a test.
TEST(RatingCalculator, DeltasOfAMatchWithTheDefaultConfiguration) {
    struct Case {
        const char* what;
        int32_t winner, loser;
        bool opponentIsBot;
        int32_t winnerDelta, loserDelta;
    };
    // The bot coefficient is applied before rounding. In the bot upset the loser gets -13.64 x 2 =
    // -27.27, so -27; rounding first would give -14 x 2 = -28. At 3000 against 1000 the factor is
    // 5 and the win probability about 0.99, so the winner's raw delta is about 0.05 and only the
    // one-point minimum keeps it from being 0.
    const std::vector<Case> cases = {
        {"equal ratings: 15 and -7.5 (half to even)", 1000, 1000, false, 15, -8},
        {"winner 1000 above: 1.59 and -0.795", 2000, 1000, false, 2, -1},
        {"upset: 27.27 and -13.64 at K(1000)", 1000, 2000, false, 27, -14},
        {"expected win rounds to 0, kept at 1 and -1", 3000, 1000, false, 1, -1},
        {"a bot: 15 x 0.3 = 4.5 (half to even), -7.5 x 2", 1000, 1000, true, 4, -15},
        {"a bot: 27.27 x 0.3 and -13.64 x 2", 1000, 2000, true, 8, -27},
        {"a bot: an expected win stays at least 1", 3000, 1000, true, 1, -1},
    };
    const RatingCalculator calculator{RatingCalculatorConfig{}};
    for (const Case& c : cases) {
        EXPECT_EQ(calculator.calcRatingDeltaForWinner(c.winner, c.loser, c.opponentIsBot), c.winnerDelta) << c.what;
        EXPECT_EQ(calculator.calcRatingDeltaForLoser(c.winner, c.loser, c.opponentIsBot), c.loserDelta) << c.what;
    }
}

// If a floor applied, a loser already at 1000 would get 0. SigmaRatingCalculator does have such a
// floor, so the two calculators are not interchangeable here.
TEST(RatingCalculator, NoFloorUnderTheLosersRating) {
    const RatingCalculator calculator{RatingCalculatorConfig{}};
    // 1000 - 8 falls below the minimal rating 1000 and the delta stays -8.
    EXPECT_EQ(calculator.calcRatingDeltaForLoser(1000, 1000, false), -8);
    EXPECT_EQ(RatingCalculator::GetMinimalRating(), 1000);
}

// Resetting before the test guards against values left by others, and resetting after it keeps the
// values set here from reaching tests that expect the defaults.
class RatingCalculatorParametersTest : public ::testing::Test {
protected:
    void SetUp() override { GameParameters::ResetForTests(); }
    void TearDown() override { GameParameters::ResetForTests(); }
};

TEST_F(RatingCalculatorParametersTest, ParameterlessConstructionReadsTheGameParameters) {
    // Each value differs from its default in the configuration, so a field that was not read from
    // its parameter fails its check below.
    GameParameters::pvpRatingEloExponentBase = 2;
    GameParameters::pvpRatingEloExponentNormalizer = 400;
    GameParameters::pvpRatingEloLeftRatingThresholdForInterpolation = 1200;
    GameParameters::pvpRatingEloRightRatingThresholdForInterpolation = 2400;
    GameParameters::pvpRatingEloLeftRatingValueForInterpolation = 40;
    GameParameters::pvpRatingEloRightRatingValueForInterpolation = 8;
    // The X1000 parameters are whole thousandths; construction divides them by 1000, so 250
    // becomes 0.25.
    GameParameters::pvpRatingEloLoseKoeffX1000 = 250;
    GameParameters::pvpRatingUserWinTheBotKoeffX1000 = 700;
    GameParameters::pvpRatingUserLoseTheBotKoeffX1000 = 1500;
    const RatingCalculator calculator;
    GameParameters::ResetForTests();  // the configuration was taken at construction

    const auto& elo = calculator.config.eloConfig;
    EXPECT_EQ(elo.exponentBase, 2);
    EXPECT_EQ(elo.exponentNormalizer, 400);
    EXPECT_EQ(elo.leftRatingThresholdForInterpolation, 1200);
    EXPECT_EQ(elo.rightRatingThresholdForInterpolation, 2400);
    EXPECT_EQ(elo.leftRatingValueForInterpolation, 40);
    EXPECT_EQ(elo.rightRatingValueForInterpolation, 8);
    EXPECT_DOUBLE_EQ(elo.loseKoeff, 0.25);
    EXPECT_DOUBLE_EQ(calculator.config.userWinTheBotKoeff, 0.7);
    EXPECT_DOUBLE_EQ(calculator.config.userLoseTheBotKoeff, 1.5);
    // Equal ratings 1200: P = 0.5, K = 40: +20, and -0.5 x 40 x 0.25 = -5, x 1.5 = -7.5 -> -8.
    EXPECT_EQ(calculator.calcRatingDeltaForWinner(1200, 1200, false), 20);
    EXPECT_EQ(calculator.calcRatingDeltaForLoser(1200, 1200, true), -8);
}

// The delta table at the top rests on these numbers; changing a default means working out its
// expected values again.
TEST(RatingCalculatorConfig, DefaultsOfTheConfiguration) {
    const RatingCalculatorConfig config;
    EXPECT_EQ(config.eloConfig.exponentBase, 10);
    EXPECT_EQ(config.eloConfig.exponentNormalizer, 1000);
    EXPECT_EQ(config.eloConfig.leftRatingThresholdForInterpolation, 1000);
    EXPECT_EQ(config.eloConfig.rightRatingThresholdForInterpolation, 3000);
    EXPECT_EQ(config.eloConfig.leftRatingValueForInterpolation, 30);
    EXPECT_EQ(config.eloConfig.rightRatingValueForInterpolation, 5);
    EXPECT_EQ(config.eloConfig.loseKoeff, 0.5);
    EXPECT_EQ(config.userWinTheBotKoeff, 0.3);
    EXPECT_EQ(config.userLoseTheBotKoeff, 2.0);
}

}  // namespace
