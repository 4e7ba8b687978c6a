#pragma once
// The AI of one board: picks the commands of the units no player controls.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::AI {

class Brain {
public:
    // How an AI unit behaves on the board (a spawner's or a placed unit's setting).
    enum class BehaviorType : int32_t {
        Standing = 0,
        Agressive = 1,
        Defensive = 2,
    };

    // The boss behaviour of a unit, from its unit definition.
    enum class AgressiveBehaviorType : int32_t {
        Normal = 0,
        ThessarObelisk = 1,
        Virelak = 2,
        MorrowinBison = 3,
        SorcererWithAOECard = 4,
        VexiteLordGates = 5,
    };
};

KORV_ENUM_NAMES(Brain::BehaviorType, {Brain::BehaviorType::Standing, "Standing"},
                {Brain::BehaviorType::Agressive, "Agressive"}, {Brain::BehaviorType::Defensive, "Defensive"})
KORV_ENUM_NAMES(Brain::AgressiveBehaviorType, {Brain::AgressiveBehaviorType::Normal, "Normal"},
                {Brain::AgressiveBehaviorType::ThessarObelisk, "ThessarObelisk"},
                {Brain::AgressiveBehaviorType::Virelak, "Virelak"},
                {Brain::AgressiveBehaviorType::MorrowinBison, "MorrowinBison"},
                {Brain::AgressiveBehaviorType::SorcererWithAOECard, "SorcererWithAOECard"},
                {Brain::AgressiveBehaviorType::VexiteLordGates, "VexiteLordGates"})

}  // namespace KorvaneServer::AI
