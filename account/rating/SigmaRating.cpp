/*
 * Computes both sides' rating changes from one sigmoid value of the winner's rating minus the
 * loser's. The configuration is validated on construction, and the two single-side methods each
 * pick one entry of getRatingDeltas, so its checks apply to them as well.
 */
#include "account/rating/SigmaRating.h"

#include <algorithm>
#include <cmath>

#include "account/rating/RatingDelta.h"
#include "core/Exceptions.h"
#include "core/Numbers.h"
#include "data/tables/GameParameters.h"

namespace KorvaneServer::Rating {

SigmaRatingConfig::SigmaRatingConfig() : minimalRating(GameParameters::minAccountPvpRatingValue) {}

void SigmaRatingConfig::validate() const {
    if (minRatingDelta > maxRatingDelta || ratingDeltaForEqualPlayers < minRatingDelta ||
        ratingDeltaForEqualPlayers > maxRatingDelta)
        throw korv::ArgumentException("Bad params for SigmaRatingConfig");
}

SigmaRating::SigmaRating(const SigmaRatingConfig& config) : config(config) { config.validate(); }

std::array<int32_t, 2> SigmaRating::getRatingDeltas(int32_t winnerRating, int32_t looserRating) const {
    if (winnerRating < config.minimalRating || looserRating < config.minimalRating)
        throw korv::ArgumentException(
            "Bad params: winnerRating or looserRating is less than minimalRating. winnerRating:" +
            korv::IntToString(winnerRating) + "; looserRating: " + korv::IntToString(looserRating) +
            "; config.minimalRating: " + korv::IntToString(config.minimalRating));
    // Widened before subtracting, since the difference of two int32 ratings may not fit in an
    // int32.
    const double difference = static_cast<double>(static_cast<int64_t>(winnerRating) - looserRating);
    const double s = smartSigmoid(config.curveKoeff, config.minRatingDelta, config.maxRatingDelta,
                                  config.ratingDeltaForEqualPlayers, difference);
    const int64_t v = korv::ToInt32(s + 0.5);
    const int64_t minDelta = config.minRatingDelta;
    const int64_t winnerDelta = std::max(minDelta, v);
    // The loser's change mirrors the winner's; the 64-bit values keep the negation from
    // overflowing.
    int64_t loserDelta = std::min(-minDelta, -v);
    if (looserRating + loserDelta < minDelta) loserDelta = minDelta - looserRating;
    return {ToRatingDelta(winnerDelta), ToRatingDelta(loserDelta)};
}

int32_t SigmaRating::calcRatingDeltaForWinner(int32_t winnerRating, int32_t looserRating) const {
    return getRatingDeltas(winnerRating, looserRating)[0];
}

int32_t SigmaRating::calcRatingDeltaForLoser(int32_t winnerRating, int32_t looserRating) const {
    return getRatingDeltas(winnerRating, looserRating)[1];
}

double SigmaRating::smartSigmoid(double k, double min, double max, double y0, double x) {
    // exp() is never negative, so the divisor is at least 1.
    const double t = 2 / (std::exp(k * x) + 1);
    // At x = 0, t is 1 and both branches give y0, so the curve has no jump there. With the default
    // configuration, x = -400 gives t of about 1.54 and 10 + 90 * 0.54, about 58, while x = 400
    // gives t of about 0.46 and 1 + 9 * 0.46, about 5.
    if (x < 0) return y0 + (max - y0) * (t - 1);
    return min + (y0 - min) * t;
}

}  // namespace KorvaneServer::Rating
