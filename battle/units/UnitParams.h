#pragma once
// Authoring data of a unit placed in a level scene: its unit data id, creep
// group and AI behaviour. The level file carries what the battle uses; no
// operation of the game reads these.

#include <cstdint>

#include "battle/units/UnitsTypes.h"
#include "engine/Component.h"
#include "rules/ai/Brain.h"

class UnitParams : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "UnitParams";

    UnitsTypes::DataType dataId = UnitsTypes::DataType::None;
    int32_t creepGroup = 0;
    KorvaneServer::AI::Brain::BehaviorType aiBehavior = KorvaneServer::AI::Brain::BehaviorType::Standing;

    static void RegisterType();
};
