#pragma once
// Rating changes of a finished PvP match on the sigmoid curve, scaled by whether
// the opponent was a bot or a real player.

#include <cstdint>

#include "account/rating/SigmaRating.h"

namespace KorvaneServer::Rating {

class SigmaRatingCalculatorConfig {
public:
    SigmaRatingConfig sigmaConfig;
    double userWinTheBotKoeff = 0.5;
    double userLoseTheBotKoeff = 1.0;
    double userWinTheRealPlayerKoeff = 1.0;
    double userLooseTheRealPlayerKoeff = 0.5;
};

class SigmaRatingCalculator {
public:
    // The configuration from the game parameters as they are now.
    SigmaRatingCalculator();
    explicit SigmaRatingCalculator(const SigmaRatingCalculatorConfig& config) : config(config) {}

    // At least 1. Every call validates the sigma configuration afresh.
    int32_t calcRatingDeltaForWinner(int32_t winnerRating, int32_t loserRating, bool loserIsBot) const;
    // At most -1, unless that would take the loser below GetMinimalRating(): then
    // the delta brings the loser to exactly that rating.
    int32_t calcRatingDeltaForLoser(int32_t winnerRating, int32_t loserRating, bool winnerIsBot) const;

    // The game parameter minAccountPvpRatingValue.
    static int32_t GetMinimalRating();

    SigmaRatingCalculatorConfig config;
};

}  // namespace KorvaneServer::Rating
