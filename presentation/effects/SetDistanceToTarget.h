#pragma once
// Stretches an effect to its target: the weapon's effect holder hands it the
// direction to the target, and PointTarget (when set) moves that far along
// its parent's forward axis.

#include "engine/Component.h"
#include "engine/Transform.h"
#include "presentation/effects/IFXUseTargetDirection.h"

class SetDistanceToTarget : public korv::engine::Behaviour, public IFXUseTargetDirection {
public:
    static constexpr const char* TYPE_NAME = "SetDistanceToTarget";

    korv::engine::Ref<korv::engine::Transform> PointTarget;

    static void RegisterType();

    void SetTargetDirection(korv::engine::Vector3 direction) override;
};
