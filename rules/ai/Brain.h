#pragma once
// The AI of one board: picks the commands of the units no player controls.

#include <cstdint>

#include "core/EnumNames.h"
#include "rules/ai/BrainEnums.h"

namespace KorvaneServer::AI {

class Brain {
public:
    // How an AI unit behaves on the board (a spawner's or a placed unit's setting).
    KORV_NESTED_ENUM(BehaviorType, int32_t,
        Standing = 0,
        Agressive = 1,
        Defensive = 2,
    )

    using AgressiveBehaviorType = BrainEnums::AgressiveBehaviorType;
};

}  // namespace KorvaneServer::AI
