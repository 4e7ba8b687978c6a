#pragma once
// An effect that stretches to its target: the weapon's effect holder hands it
// the vector from the weapon's effect point to the target's hit point, and
// the effect uses only its length.

#include "engine/maths/Vector.h"

class IFXUseTargetDirection {
public:
    virtual ~IFXUseTargetDirection() = default;
    virtual void SetTargetDirection(korv::engine::Vector3 targetDirection) = 0;
};
