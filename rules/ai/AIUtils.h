#pragma once
// Grid helpers of the AI.

#include <cstdint>
#include <cstdlib>

#include "rules/board/CellData.h"

namespace KorvaneServer {
class ServerUnit;
}
namespace KorvaneServer::GameData {
class CardData;
}

namespace KorvaneServer::AI {

class AIUtils {
public:
    // |b.i - a.i| + |b.j - a.j|.
    static int32_t Distance(const GameData::CellData* a, const GameData::CellData* b) {
        return std::abs(b->i - a->i) + std::abs(b->j - a->j);
    }
    // Both units and their cells exist and the cells are at most range apart.
    static bool IsEnemyInRange(const ServerUnit* unit, const ServerUnit* enemy, int32_t range);
    // The card's damage; 0 for no card.
    static int32_t GetCardDamage(const GameData::CardData* card);
    // Where to walk to reach the enemy: its own cell when it does not block it, else the
    // free neighbour of its cell nearest to the unit (the first on a tie); null when none.
    static GameData::CellData* GetNearestFreeCell(const ServerUnit* unit, const ServerUnit* enemy);
};

}  // namespace KorvaneServer::AI
