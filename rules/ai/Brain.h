#pragma once
// The AI of one board: picks the commands of the units no player controls.

#include <cstdint>

#include "core/EnumNames.h"
#include "rules/ai/BrainEnums.h"

namespace KorvaneServer::AI {

class Brain {
public:
    // How an AI unit behaves on the board (a spawner's or a placed unit's setting).
    enum class BehaviorType : int32_t {
        Standing = 0,
        Agressive = 1,
        Defensive = 2,
    };

    using AgressiveBehaviorType = BrainEnums::AgressiveBehaviorType;
};

KORV_ENUM_NAMES(Brain::BehaviorType, {Brain::BehaviorType::Standing, "Standing"},
                {Brain::BehaviorType::Agressive, "Agressive"}, {Brain::BehaviorType::Defensive, "Defensive"})

}  // namespace KorvaneServer::AI
