#pragma once
// The rules for the beginner hints of the hand (no move card) and of the
// end-turn button (the turn is better skipped), shown until the account has
// completed the challenge that ends each of them.

#include <cstdint>

class Unit;

class IngameHints {
public:
    static bool NeedToShowEndTurnHint(const Unit* unit);
    static bool NeedToShowMoveHint(const Unit* unit);
    // The unit exists, has its rules unit, and that one belongs to a level.
    static bool CanShowForUnit(const Unit* unit);
    // An account exists that has not completed the challenge.
    static bool CanShowForAccountByChallenge(int32_t challengeId);
};
