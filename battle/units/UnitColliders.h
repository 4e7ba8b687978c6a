#pragma once
// The hit colliders of a unit's body, each tied to the skinned body part it
// belongs to: a collider whose part is switched off is disabled too.

#include <vector>

#include "engine/Component.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

class UnitColliders : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "UnitColliders";

    struct ColliderLink {
        korv::engine::Ref<korv::engine::Collider> collider;
        // Optional.
        korv::engine::Ref<korv::engine::SkinnedMeshRenderer> skinnedMesh;
    };

    std::vector<ColliderLink> colliders;

    static void RegisterType();

    // Each collider on when it has no body part or its part's object is active.
    void UpdateColliders();
    bool IsUnitCollider(const korv::engine::Collider* collider) const;
    // The body part of the first link holding the collider, or none.
    korv::engine::SkinnedMeshRenderer* GetSkinnedMesh(const korv::engine::Collider* collider) const;

    void Awake() override { UpdateColliders(); }
};
