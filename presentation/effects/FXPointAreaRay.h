#pragma once
// Casts a ray each frame from its object along its forward axis, without
// limit, against the default ray-cast layers; on a hit, with EndMove, `End`
// moves to the hit point.

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"

class FXPointAreaRay : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "FXPointAreaRay";

    korv::engine::RaycastHit hit;
    korv::engine::Ref<korv::engine::Transform> End;
    bool EndMove = false;

    static void RegisterType();

    void Update() override;
};
