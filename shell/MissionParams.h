#pragma once
// A level's designer data for starting it directly (the local battle's set-up
// reads it): a scene component placed in the level.

#include <cstdint>

#include "account/AccountDataEnums.h"
#include "engine/Component.h"

class MissionParams : public korv::engine::Behaviour {
public:
    using PlayerUnits = KorvaneServer::GameData::AccountDataEnums::PlayerUnits;
    using ArmorType = KorvaneServer::GameData::AccountDataEnums::ArmorType;

    // Registers the component and its fields for scene data (once).
    static void RegisterType();

    int32_t sceneIdReadOnly = 0;
    bool noMates = false;
    int32_t minCreepsLevel = 0;
    int32_t maxCreepsLevel = 0;
    PlayerUnits forcedMateId = static_cast<PlayerUnits>(0);
    PlayerUnits testMate1 = static_cast<PlayerUnits>(0);
    PlayerUnits testMate2 = static_cast<PlayerUnits>(0);
    ArmorType testHeroArmor = static_cast<ArmorType>(0);
};
