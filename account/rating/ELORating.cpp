/*
 * Turns two ratings into a win probability and, from that, into the unrounded rating change of
 * each side. Both changes are scaled by a factor interpolated at the winner's rating, and the
 * loser's also by loseKoeff. With the default configuration and two players at 1000, the winner
 * gets 0.5 * 30 = 15 and the loser -0.5 * 30 * 0.5 = -7.5.
 */
#include "account/rating/ELORating.h"

#include <cmath>

#include "core/Exceptions.h"

namespace KorvaneServer::Rating {

double ELORating::calcWinProbability(int32_t userRating, int32_t opponentRating) const {
    if (config.exponentNormalizer == 0)
        throw korv::ArgumentException("Bad params for ELORatingConfig: exponentNormalizer is 0");
    // The difference is exact in 64 bits and as a double.
    const int64_t difference = static_cast<int64_t>(opponentRating) - userRating;
    // With the defaults, a user at 1000 against 2000 has exponent 1, divisor 11 and a chance of
    // about 0.09.
    const double exponent = static_cast<double>(difference) / config.exponentNormalizer;
    const double divisor = std::pow(static_cast<double>(config.exponentBase), exponent) + 1;
    // A base of -1 with an odd exponent gets here, as the power is then -1.
    if (divisor == 0)
        throw korv::ArgumentException("Bad params for ELORatingConfig: exponentBase " +
                                      std::to_string(config.exponentBase) + " makes the win probability divide by 0");
    return 1 / divisor;
}

double ELORating::calcInterpolatedKoeff(int32_t rating) const {
    return interpolateWithClamp(rating, config.leftRatingThresholdForInterpolation,
                                config.rightRatingThresholdForInterpolation, config.leftRatingValueForInterpolation,
                                config.rightRatingValueForInterpolation);
}

double ELORating::calcRatingDeltaForWinner(int32_t winnerRating, int32_t loserRating) const {
    return (1 - calcWinProbability(winnerRating, loserRating)) * calcInterpolatedKoeff(winnerRating);
}

double ELORating::calcRatingDeltaForLoser(int32_t winnerRating, int32_t loserRating) const {
    return -calcWinProbability(loserRating, winnerRating) * calcInterpolatedKoeff(winnerRating) * config.loseKoeff;
}

double ELORating::interpolateWithClamp(double srcValue, double srcFrom, double srcTo, double dstFrom, double dstTo) {
    // The clamps come first, so the division only happens strictly between the
    // thresholds, where srcTo - srcFrom is positive.
    double t;
    if (srcValue <= srcFrom) t = 0;
    else if (srcValue >= srcTo) t = 1;
    else t = (srcValue - srcFrom) / (srcTo - srcFrom);
    // With the default thresholds a rating of 2000 gives t = 0.5 and 30 + (5 - 30) * 0.5 = 17.5.
    return dstFrom + (dstTo - dstFrom) * t;
}

}  // namespace KorvaneServer::Rating
