#pragma once
// The part of the game's shared helpers (GameUtils) that reads the design
// tables: craft rarities, mission mates and the cards of upgrade slots.
// GameUtils (account/GameUtils.h) holds all of this too; lower layers call it
// by this part's name.

#include <cstdint>

#include "core/GameUtilsCore.h"

namespace KorvaneServer::GameData {
class CardData;
class MissionData;
}  // namespace KorvaneServer::GameData

class GameUtilsTables : public GameUtilsCore {
public:
    // The reward id that stands for no reward.
    static constexpr int32_t EMPTY_REWARD_ID = 666;
    static constexpr int32_t MAX_COMPANIONS_PER_MISSION = 2;

    // The lowest rarity index (Common 0 to Legendary 4) that a craft at the level
    // can give: the first of the rarities below Legendary with a positive weight
    // in the level's craft chances, else Legendary. A craft level without a row
    // throws KeyNotFoundException.
    static int32_t GetMinimalCardRarity(int32_t craftLevel);

    // The number of mates a mission takes: 2, or 1 when it forces a mate.
    static int32_t GetMissionMatesCount(const KorvaneServer::GameData::MissionData& missionData);

    // The card an upgrade slot gives a unit: the card of cardId climbed
    // max(0, unitLevel - requiredLevel) / k levels up its chain (stopping at the
    // top), k = mateCardUpgradeCoeff below unit level mateCardUpgradeLevelCoeff,
    // else mateCardUpgradeCoeff2; a k of 0 or less climbs nothing. An absent card
    // id throws KeyNotFoundException.
    static const KorvaneServer::GameData::CardData& GetUpgradeCardForUnit(int32_t requiredLevel, int32_t unitLevel,
                                                                           int32_t cardId);
};
