#pragma once
// The values a level's designers set on its battle controller for starting the
// level directly: the local battle builds its mission row and test squad from them.

#include <cstdint>

#include "account/AccountDataEnums.h"

namespace KorvaneServer {

struct MissionParams {
    using PlayerUnits = GameData::AccountDataEnums::PlayerUnits;
    using ArmorType = GameData::AccountDataEnums::ArmorType;

    int32_t sceneIdReadOnly = 0;
    bool noMates = false;
    int32_t minCreepsLevel = 0;
    int32_t maxCreepsLevel = 0;
    PlayerUnits forcedMateId = static_cast<PlayerUnits>(0);
    PlayerUnits testMate1 = static_cast<PlayerUnits>(0);
    PlayerUnits testMate2 = static_cast<PlayerUnits>(0);
    ArmorType testHeroArmor = static_cast<ArmorType>(0);
};

}  // namespace KorvaneServer
