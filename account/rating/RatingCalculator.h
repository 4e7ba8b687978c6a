#pragma once
// Rating changes of a finished PvP match by Elo, scaled when the opponent was a bot.

#include <cstdint>

#include "account/rating/ELORating.h"

namespace KorvaneServer::Rating {

class RatingCalculatorConfig {
public:
    ELORatingConfig eloConfig;
    double userWinTheBotKoeff = 0.3;
    double userLoseTheBotKoeff = 2.0;
};

class RatingCalculator {
public:
    static constexpr int32_t minRating = 1000;

    // The configuration from the game parameters as they are now.
    RatingCalculator();
    explicit RatingCalculator(const RatingCalculatorConfig& config) : config(config) {}

    // At least 1.
    int32_t calcRatingDeltaForWinner(int32_t winnerRating, int32_t loserRating, bool loserIsBot) const;
    // At most -1; the loser's new rating has no floor.
    int32_t calcRatingDeltaForLoser(int32_t winnerRating, int32_t loserRating, bool winnerIsBot) const;

    static int32_t GetMinimalRating() { return minRating; }

    RatingCalculatorConfig config;
};

}  // namespace KorvaneServer::Rating
