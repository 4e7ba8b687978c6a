#pragma once
// The battle HUD's values that the connection flow sets before the battle
// scene exists: the start of the current PvP turn's timer.
// Leaf header: includes only the standard library.

#include <cstdint>

class GameUI {
public:
    // Device time in milliseconds (0001-01-01 UTC) at which the PvP turn timer counts from.
    static inline int64_t timerStartTime = 0;
};
