#pragma once
// The persistent tutorials, each a sequence of steps whose progress is kept in
// the account's preference bytes; None keeps no progress. The tutorial runner's
// sequences name them, and the analytics reports name them by member name.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneCommon::Tutorial {

KORV_ENUM(TutorialIndex, int32_t, None = -1, Effort = 0, EquipDefenceAndChain = 1, Disassemble = 2, ForgePart1 = 3,
          ForgePart2 = 4, Evolve = 5, DeckEditor = 6, ArmorUpgrade = 7, StartMission = 8, ThisIsYourDeck = 9,
          TapCardToPutItIntoDeck = 10)

}  // namespace KorvaneCommon::Tutorial
