/*
 * Scales the sigmoid rating changes by a factor chosen by whether the opponent was a bot, then
 * rounds and limits them. A SigmaRating is built from config in each calculation, so a change to
 * the public config counts from the next call.
 */
#include "account/rating/SigmaRatingCalculator.h"

#include <algorithm>

#include "account/rating/RatingDelta.h"
#include "core/Numbers.h"
#include "data/tables/GameParameters.h"

namespace KorvaneServer::Rating {

SigmaRatingCalculator::SigmaRatingCalculator() {
    // minimalRating is not set here because the constructor of SigmaRatingConfig has already taken
    // it from the game parameters.
    SigmaRatingConfig& sigma = config.sigmaConfig;
    sigma.curveKoeff = GameParameters::pvpRatingSigmaCurveKoeffX1000 * 0.001;
    sigma.minRatingDelta = GameParameters::pvpRatingSigmaMinRatingDelta;
    sigma.maxRatingDelta = GameParameters::pvpRatingSigmaMaxRatingDelta;
    sigma.ratingDeltaForEqualPlayers = GameParameters::pvpRatingSigmaRatingDeltaForEqualPlayers;
    config.userWinTheBotKoeff = GameParameters::pvpRatingUserWinTheBotKoeffX1000 * 0.001;
    config.userLoseTheBotKoeff = GameParameters::pvpRatingUserLoseTheBotKoeffX1000 * 0.001;
    config.userWinTheRealPlayerKoeff = GameParameters::pvpRatingUserWinTheRealPlayerKoeffX1000 * 0.001;
    config.userLooseTheRealPlayerKoeff = GameParameters::pvpRatingUserLooseTheRealPlayerKoeffX1000 * 0.001;
}

int32_t SigmaRatingCalculator::GetMinimalRating() { return GameParameters::minAccountPvpRatingValue; }

int32_t SigmaRatingCalculator::calcRatingDeltaForWinner(int32_t winnerRating, int32_t loserRating,
                                                        bool loserIsBot) const {
    const int32_t a = SigmaRating(config.sigmaConfig).calcRatingDeltaForWinner(winnerRating, loserRating);
    const double factor = loserIsBot ? config.userWinTheBotKoeff : config.userWinTheRealPlayerKoeff;
    return std::max(1, korv::RoundToInt(factor * a));
}

int32_t SigmaRatingCalculator::calcRatingDeltaForLoser(int32_t winnerRating, int32_t loserRating,
                                                       bool winnerIsBot) const {
    const int32_t a = SigmaRating(config.sigmaConfig).calcRatingDeltaForLoser(winnerRating, loserRating);
    const double factor = winnerIsBot ? config.userLoseTheBotKoeff : config.userLooseTheRealPlayerKoeff;
    int64_t b = std::min(-1, korv::RoundToInt(factor * a));
    // Read from the game parameters at each call, unlike config.sigmaConfig.minimalRating, which
    // was stored earlier.
    const int64_t floor = GetMinimalRating();
    // Applied after the limit of -1, so a loser already at the floor gets 0. With a floor of 1000,
    // a rating of 1003 and b = -5, the delta becomes -3.
    if (loserRating + b < floor) b = floor - loserRating;
    return ToRatingDelta(b);
}

}  // namespace KorvaneServer::Rating
