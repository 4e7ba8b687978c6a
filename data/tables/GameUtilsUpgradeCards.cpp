// GameUtils: the cards that upgrade slots add to a unit's deck.

#include <algorithm>

#include "core/Exceptions.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/GameUtilsTables.h"

using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;

const CardData& GameUtilsTables::GetUpgradeCardForUnit(int32_t requiredLevel, int32_t unitLevel, int32_t cardId) {
    const CardData* card = CardsDB::Get(cardId);
    if (!card) throw korv::KeyNotFoundException("Upgrade card id is 0");
    const int32_t divisor = unitLevel < GameParameters::mateCardUpgradeLevelCoeff ? GameParameters::mateCardUpgradeCoeff
                                                                                  : GameParameters::mateCardUpgradeCoeff2;
    // Guards the division below against zero, and against a negative divisor that would give
    // negative steps.
    if (divisor <= 0) return *card;
    // Subtracting in 64 bits avoids overflow at extreme levels, and a unit below the required
    // level counts as 0. Unit level 12, required level 5 and divisor 3 give 7 / 3, so 2 steps.
    const int64_t levelsAbove = std::max<int64_t>(0, static_cast<int64_t>(unitLevel) - requiredLevel);
    return card->GreaterCardBySteps(static_cast<int32_t>(std::min<int64_t>(levelsAbove / divisor, INT32_MAX)));
}
