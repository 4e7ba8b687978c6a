#pragma once
// Keeps its object over a target after every frame's updates: the target's
// world x and z, and its height too unless ignoreHeight. Without a target it
// disables itself when created.

#include "engine/Component.h"
#include "engine/Transform.h"

class FollowTargetPosition : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "FollowTargetPosition";

    korv::engine::Ref<korv::engine::Transform> target;
    bool ignoreHeight = true;

    static void RegisterType();

    void Awake() override;
    void LateUpdate() override;
};
