#pragma once
// Elo rating: the expected score of a match and the rating factor that falls
// with the winner's rating.

#include <cstdint>

namespace KorvaneServer::Rating {

class ELORatingConfig {
public:
    int32_t exponentBase = 10;
    int32_t exponentNormalizer = 1000;
    int32_t leftRatingThresholdForInterpolation = 1000;
    int32_t rightRatingThresholdForInterpolation = 3000;
    int32_t leftRatingValueForInterpolation = 30;
    int32_t rightRatingValueForInterpolation = 5;
    double loseKoeff = 0.5;
};

class ELORating {
public:
    explicit ELORating(const ELORatingConfig& config) : config(config) {}

    // The chance that the user beats the opponent. A normalizer of 0, or a base that
    // makes the divisor 0, throws ArgumentException.
    double calcWinProbability(int32_t userRating, int32_t opponentRating) const;
    // The rating factor at a rating, clamped between the two interpolation values.
    double calcInterpolatedKoeff(int32_t rating) const;
    double calcRatingDeltaForWinner(int32_t winnerRating, int32_t loserRating) const;
    // Negative; takes the factor at the winner's rating.
    double calcRatingDeltaForLoser(int32_t winnerRating, int32_t loserRating) const;

    // dstFrom at or below srcFrom, dstTo at or above srcTo, linear in between.
    static double interpolateWithClamp(double srcValue, double srcFrom, double srcTo, double dstFrom, double dstTo);

    ELORatingConfig config;
};

}  // namespace KorvaneServer::Rating
