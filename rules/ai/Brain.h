#pragma once
// The AI of one board: picks the commands of the units no player controls.

#include "rules/ai/BrainEnums.h"

namespace KorvaneServer::AI {

class Brain {
public:
    using AgressiveBehaviorType = BrainEnums::AgressiveBehaviorType;
};

}  // namespace KorvaneServer::AI
