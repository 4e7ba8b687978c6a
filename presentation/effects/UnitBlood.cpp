/*
 * Keeps a list of stains and switches them on by side. The list comes from the scene field, from
 * CollectProjectors or from Clone, which rebuilds another unit's stains on this model. OnDamage
 * and Clone skip references that have become null.
 */
#include "presentation/effects/UnitBlood.h"

#include <string>

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/maths/Random.h"

using korv::engine::GameObject;
using korv::engine::Transform;

void UnitBlood::RegisterType() {
    korv::engine::ComponentTypes::Register<UnitBlood>(TYPE_NAME).Field("projectors", &UnitBlood::projectors);
}

void UnitBlood::OnDamage(int32_t damageSide) {
    // Filtering first gives each matching stain the same chance. With sides Front, Back, Front and
    // a hit of 0 the indices are {0, 2}, and the draw picks between them. Stains already on stay
    // in the draw, so a hit may change nothing visible.
    std::vector<size_t> sideIndices;
    for (size_t i = 0; i < projectors.size(); ++i)
        if (UnitBloodProjector* p = projectors[i].get(); p && p->GetDamageSide() == damageSide) sideIndices.push_back(i);
    if (sideIndices.empty()) return;
    const size_t pick = sideIndices[static_cast<size_t>(korv::engine::Random::Range(0, static_cast<int>(sideIndices.size())))];
    projectors[pick]->EnableProjector(true);
}

void UnitBlood::CollectProjectors() {
    std::vector<UnitBloodProjector*> found = gameObject()->GetComponentsInChildren<UnitBloodProjector>(true);
    if (found.empty()) return;
    projectors.clear();
    for (UnitBloodProjector* p : found) {
        projectors.emplace_back(p);
        p->EnableProjector(false);
    }
}

namespace {

// The first active node named so, this object first, then its descendants depth first.
Transform* FindActiveNamed(Transform* root, const std::string& name) {
    // An inactive node ends the search of its whole branch.
    if (!root->gameObject()->activeInHierarchy()) return nullptr;
    if (root->gameObject()->name() == name) return root;
    for (Transform* child : root->children())
        if (Transform* t = FindActiveNamed(child, name)) return t;
    return nullptr;
}

std::string WithoutCloneSuffix(std::string name) {
    static const std::string suffix = "(Clone)";
    // Repeats until no suffix is left, so "Stain(Clone)(Clone)" becomes "Stain".
    for (size_t at = name.find(suffix); at != std::string::npos; at = name.find(suffix)) name.erase(at, suffix.size());
    return name;
}

}  // namespace

void UnitBlood::Clone(const UnitBlood& other) {
    if (other.projectors.empty()) return;
    projectors.clear();
    for (const auto& ref : other.projectors) {
        const UnitBloodProjector* source = ref.get();
        if (!source) continue;
        const Transform* sourceParent = source->transform()->parent();
        if (!sourceParent) continue;
        // A stain whose parent has no active namesake here is skipped, so the new list can be
        // shorter than the source.
        Transform* target = FindActiveNamed(transform(), sourceParent->gameObject()->name());
        if (!target) continue;
        GameObject* copy = gameObject()->world().Instantiate(source->gameObject(), target);
        Transform* t = copy->transform();
        // Taking over the local values puts the copy in the same place relative to its new parent
        // as the source has to its own.
        t->SetLocalPosition(source->transform()->localPosition());
        t->SetLocalScale(source->transform()->localScale());
        t->SetLocalRotation(source->transform()->localRotation());
        copy->SetName(WithoutCloneSuffix(copy->name()));
        projectors.emplace_back(copy->GetComponent<UnitBloodProjector>());
    }
}
