/*
 * Answers the AI's questions about distance, damage and where to walk, counting distance in steps
 * along rows and columns. Missing units, cells or cards give false, 0 or null; Distance() itself
 * checks nothing, so its callers here test the cells first.
 */
#include "rules/ai/AIUtils.h"

#include <cstdlib>

#include "data/tables/CardData.h"
#include "rules/board/CellData.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::AI {

using GameData::CellData;

bool AIUtils::IsEnemyInRange(const ServerUnit* unit, const ServerUnit* enemy, int32_t range) {
    if (!unit || !enemy || !unit->GetCell() || !enemy->GetCell()) return false;
    return Distance(unit->GetCell(), enemy->GetCell()) <= range;
}

int32_t AIUtils::GetCardDamage(const GameData::CardData* card) { return card ? card->GetDamage() : 0; }

CellData* AIUtils::GetNearestFreeCell(const ServerUnit* unit, const ServerUnit* enemy) {
    if (!unit || !enemy || !unit->GetCell() || !enemy->GetCell()) return nullptr;
    CellData* target = enemy->GetCell();
    if (!enemy->IsBlockingCell()) return target;
    CellData* best = nullptr;
    int32_t bestDistance = 0;
    for (CellData* neighbour : target->neighbours) {
        // A neighbour entry can be null, so it is tested before it is asked whether it is busy.
        if (!neighbour || neighbour->isBusy()) continue;
        const int32_t distance = Distance(neighbour, unit->GetCell());
        // Strictly less, so of neighbours at distances 3, 2 and 2 the second is kept.
        if (!best || distance < bestDistance) {
            best = neighbour;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace KorvaneServer::AI
