#pragma once
// Sigmoid-shaped rating: the delta of a match is a curve of the rating
// difference, worth little for an expected win and much for an upset.

#include <array>
#include <cstdint>

namespace KorvaneServer::Rating {

class SigmaRatingConfig {
public:
    // minimalRating starts as the game parameter minAccountPvpRatingValue.
    SigmaRatingConfig();

    // Throws ArgumentException "Bad params for SigmaRatingConfig" unless
    // minRatingDelta <= ratingDeltaForEqualPlayers <= maxRatingDelta.
    void validate() const;

    double curveKoeff = 0.003;
    int32_t minRatingDelta = 1;
    int32_t maxRatingDelta = 100;
    int32_t ratingDeltaForEqualPlayers = 10;
    int32_t minimalRating;
};

class SigmaRating {
public:
    // Validates the configuration.
    explicit SigmaRating(const SigmaRatingConfig& config);

    // [winner delta, loser delta]; a rating below minimalRating throws ArgumentException.
    std::array<int32_t, 2> getRatingDeltas(int32_t winnerRating, int32_t looserRating) const;
    int32_t calcRatingDeltaForWinner(int32_t winnerRating, int32_t looserRating) const;
    int32_t calcRatingDeltaForLoser(int32_t winnerRating, int32_t looserRating) const;

    // y0 at x = 0, towards min as x grows and towards max as x falls.
    static double smartSigmoid(double k, double min, double max, double y0, double x);

    SigmaRatingConfig config;
};

}  // namespace KorvaneServer::Rating
