/*
 * Rounds the Elo changes of a match to whole points, after scaling them when the opponent was a
 * bot. The default constructor copies the game parameters into config, so a calculator keeps the
 * values it was built with.
 */
#include "account/rating/RatingCalculator.h"

#include <algorithm>

#include "core/Numbers.h"
#include "data/tables/GameParameters.h"

namespace KorvaneServer::Rating {

RatingCalculator::RatingCalculator() {
    ELORatingConfig& elo = config.eloConfig;
    elo.exponentBase = GameParameters::pvpRatingEloExponentBase;
    elo.exponentNormalizer = GameParameters::pvpRatingEloExponentNormalizer;
    elo.leftRatingThresholdForInterpolation = GameParameters::pvpRatingEloLeftRatingThresholdForInterpolation;
    elo.rightRatingThresholdForInterpolation = GameParameters::pvpRatingEloRightRatingThresholdForInterpolation;
    elo.leftRatingValueForInterpolation = GameParameters::pvpRatingEloLeftRatingValueForInterpolation;
    elo.rightRatingValueForInterpolation = GameParameters::pvpRatingEloRightRatingValueForInterpolation;
    // The parameter holds thousandths: 500 becomes 0.5.
    elo.loseKoeff = GameParameters::pvpRatingEloLoseKoeffX1000 * 0.001;
    config.userWinTheBotKoeff = GameParameters::pvpRatingUserWinTheBotKoeffX1000 * 0.001;
    config.userLoseTheBotKoeff = GameParameters::pvpRatingUserLoseTheBotKoeffX1000 * 0.001;
}

int32_t RatingCalculator::calcRatingDeltaForWinner(int32_t winnerRating, int32_t loserRating, bool loserIsBot) const {
    double delta = ELORating(config.eloConfig).calcRatingDeltaForWinner(winnerRating, loserRating);
    if (loserIsBot) delta *= config.userWinTheBotKoeff;
    // The limit comes after the rounding: with the default Elo configuration, 3000 beating 1000
    // earns about 0.05, which rounds to 0 and is raised to 1.
    return std::max(1, korv::RoundToInt(delta));
}

int32_t RatingCalculator::calcRatingDeltaForLoser(int32_t winnerRating, int32_t loserRating, bool winnerIsBot) const {
    double delta = ELORating(config.eloConfig).calcRatingDeltaForLoser(winnerRating, loserRating);
    if (winnerIsBot) delta *= config.userLoseTheBotKoeff;
    // The delta is negative, so min keeps a loss of at least one point.
    return std::min(-1, korv::RoundToInt(delta));
}

}  // namespace KorvaneServer::Rating
