#pragma once
// The AI's enumerations that the unit definitions name too; Brain names them as
// Brain::AgressiveBehaviorType.
// Leaf header: includes only core/ and the standard library.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::AI {

struct BrainEnums {
    // The boss behaviour of a unit, from its unit definition.
    KORV_NESTED_ENUM(AgressiveBehaviorType, int32_t,
        Normal = 0,
        ThessarObelisk = 1,
        Virelak = 2,
        MorrowinBison = 3,
        SorcererWithAOECard = 4,
        VexiteLordGates = 5,
    )
};

}  // namespace KorvaneServer::AI
