// GameUtils: the lowest card rarity of a craft level.

#include "data/tables/GameUtilsTables.h"

#include "data/tables/CraftChancesDB.h"

int32_t GameUtilsTables::GetMinimalCardRarity(int32_t craftLevel) {
    const std::vector<int32_t>& weights = KorvaneServer::GameData::CraftChancesDB::Get(craftLevel)->ToSimpleArray();
    constexpr int32_t LEGENDARY = 4;
    for (int32_t rarity = 0; rarity < LEGENDARY; ++rarity)
        if (weights[rarity] > 0) return rarity;
    return LEGENDARY;
}
