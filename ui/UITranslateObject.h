#pragma once
// Moves an object once when it starts: its target's local position (its own
// when no target is set) by a fixed offset.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Vector.h"

namespace korv::engine {
class Transform;
}

class UITranslateObject : public korv::engine::Behaviour {
public:
    static void RegisterType();
    korv::engine::Ref<korv::engine::Transform> target;
    korv::engine::Vector3 translate;
    void Start() override;
};
