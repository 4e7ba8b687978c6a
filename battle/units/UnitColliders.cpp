/*
 * Keeps a unit's hit colliders in step with its visible body parts and answers which part a
 * collider stands for. The lookups walk the same list of links that UpdateColliders applies.
 */
#include "battle/units/UnitColliders.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/GameObject.h"

namespace korv::engine {
template <>
struct FieldCodec<UnitColliders::ColliderLink> : RecordCodec<UnitColliders::ColliderLink> {
    using L = UnitColliders::ColliderLink;
    static const RecordMembers<L>& Members() {
        static const RecordMembers<L> members = {Member("collider", &L::collider),
                                                 Member("skinnedMesh", &L::skinnedMesh)};
        return members;
    }
};
}  // namespace korv::engine

void UnitColliders::RegisterType() {
    korv::engine::ComponentTypes::Register<UnitColliders>(TYPE_NAME).Field("colliders", &UnitColliders::colliders);
}

// Takes a snapshot of the parts' own active flags, so it has to run again after parts are
// switched. If two links share a collider, the later one decides.
void UnitColliders::UpdateColliders() {
    for (const ColliderLink& link : colliders)
        if (korv::engine::Collider* collider = link.collider.get())
            collider->SetEnabled(!link.skinnedMesh || link.skinnedMesh->gameObject()->activeSelf());
}

bool UnitColliders::IsUnitCollider(const korv::engine::Collider* collider) const {
    // Stops a null argument from matching a link whose collider is unset.
    if (!collider) return false;
    for (const ColliderLink& link : colliders)
        if (link.collider == collider) return true;
    return false;
}

korv::engine::SkinnedMeshRenderer* UnitColliders::GetSkinnedMesh(const korv::engine::Collider* collider) const {
    if (!collider) return nullptr;
    for (const ColliderLink& link : colliders)
        if (link.collider == collider) return link.skinnedMesh.get();
    // None can thus mean an unknown collider or a linked one without a body part.
    return nullptr;
}
