/*
 * Mounts a unit model's accessories slot by slot: the catalogue entries of a slot go onto the body
 * together, and the slot is then noted in _equipped. That list is the record of what is worn:
 * EquipAccessory refuses a slot found in it and RemoveAccessory a slot missing from it, so
 * mounting and unmounting stay paired. Bone entries are copies that removal finds again by name,
 * while skinned entries only switch parts the body already has. EquipAccessories replaces the
 * whole set, and Awake runs it with the configured list.
 */
#include "battle/units/UnitAccessories.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/World.h"
#include "engine/render/AssetFields.h"
#include "engine/render/Renderer.h"
#include "protocol/session/AccountUtilsSession.h"
#include "shell/TransformUtils.h"

using korv::engine::GameObject;
using korv::engine::Transform;

namespace korv::engine {
// Stands ahead of RegisterType because a template specialisation must be declared before the code
// that would instantiate it.
template <>
struct FieldCodec<UnitAccessories::Accessory> : RecordCodec<UnitAccessories::Accessory> {
    using A = UnitAccessories::Accessory;
    static const RecordMembers<A>& Members() {
        static const RecordMembers<A> members = {
            Member("type", &A::type),
            Member("bindType", &A::bindType),
            Member("equipType", &A::equipType),
            Member("mesh", &A::mesh),
            Member("bone", &A::bone),
            Member("symmetricMesh", &A::symmetricMesh),
            Member("symmetricBone", &A::symmetricBone),
            Member("skinnedMeshName", &A::skinnedMeshName),
            Member("skinnedMeshToTurnOff", &A::skinnedMeshToTurnOff),
            Member("skinnedMeshMaterial", &A::skinnedMeshMaterial),
            Member("position", &A::position),
            Member("symmetricPosition", &A::symmetricPosition),
        };
        return members;
    }
};
}  // namespace korv::engine

namespace {

// A copy of the model under the bone, named as the model, at the local position.
void MountOnBone(const GameObject* model, Transform* bone, korv::engine::Vector3 localPosition) {
    if (!model || !bone) return;
    GameObject* copy = model->world().Instantiate(model);
    // UnmountFromBone finds the copy by this name, so it has to equal the model's own.
    copy->SetName(model->name());
    copy->transform()->SetParent(bone, true);
    // Position and rotation are relative to the bone, so they are set once the bone is the parent.
    copy->transform()->SetLocalPosition(localPosition);
    copy->transform()->SetLocalRotation(korv::engine::Quaternion::identity());
}

// The bone's first direct child named as the model goes.
void UnmountFromBone(const GameObject* model, Transform* bone) {
    if (!model || !bone) return;
    // One mount makes one copy, so only the first match goes; a second child of the same name,
    // mounted by another entry, stays.
    for (Transform* child : bone->children())
        if (child->gameObject()->name() == model->name()) {
            child->gameObject()->world().Destroy(child->gameObject());
            return;
        }
}

void SwitchPart(GameObject* body, const std::string& partName, bool on) {
    // An empty name means the entry has no such part; a name the body lacks is passed over as
    // well.
    if (partName.empty()) return;
    if (Transform* part = TransformUtils::FindDeepChild(body->transform(), partName)) part->gameObject()->SetActive(on);
}

}  // namespace

void UnitAccessories::Accessory::Equip(GameObject* body) const {
    if (!body) return;
    if (bindType == BindType::Bone) {
        MountOnBone(mesh.get(), bone.get(), position);
        if (equipType == EquipType::Symmetric) MountOnBone(symmetricMesh.get(), symmetricBone.get(), symmetricPosition);
        return;
    }
    // The part is already in the body, so no copy is made. Material and mesh are replaced only
    // where the entry supplies them; otherwise the part keeps what it has.
    if (Transform* part = TransformUtils::FindDeepChild(body->transform(), skinnedMeshName)) {
        part->gameObject()->SetActive(true);
        auto* renderer = part->gameObject()->GetComponent<korv::engine::Renderer>();
        if (skinnedMeshMaterial && renderer) renderer->SetSharedMaterial(skinnedMeshMaterial.get());
        auto* skinned = part->gameObject()->GetComponent<korv::engine::SkinnedMeshRenderer>();
        const auto* source = mesh ? mesh->GetComponent<korv::engine::SkinnedMeshRenderer>() : nullptr;
        if (skinned && source) skinned->sharedMesh = source->sharedMesh;
    }
    // Reached even when the part above was not found.
    SwitchPart(body, skinnedMeshToTurnOff, false);
}

void UnitAccessories::Accessory::Remove(GameObject* body) const {
    if (!body) return;
    if (bindType == BindType::Bone) {
        UnmountFromBone(mesh.get(), bone.get());
        if (equipType == EquipType::Symmetric) UnmountFromBone(symmetricMesh.get(), symmetricBone.get());
        return;
    }
    // Undoes Equip's two switches: the entry's part goes off and the one it stood in for comes
    // back on.
    SwitchPart(body, skinnedMeshName, false);
    SwitchPart(body, skinnedMeshToTurnOff, true);
}

void UnitAccessories::RegisterType() {
    korv::engine::ComponentTypes::Register<UnitAccessories>(TYPE_NAME)
        .Field("mesh", &UnitAccessories::mesh)
        .Field("accessoriesData", &UnitAccessories::accessoriesData)
        .Field("equippedAccesories", &UnitAccessories::equippedAccesories);
}

void UnitAccessories::Awake() {
    if (mesh) EquipAccessories(equippedAccesories);
}

bool UnitAccessories::IsEquipped(Type accessoryType) const {
    return std::find(_equipped.begin(), _equipped.end(), accessoryType) != _equipped.end();
}

bool UnitAccessories::EquipAccessory(Type accessoryType) {
    if (!mesh || IsEquipped(accessoryType)) return false;
    std::vector<const Accessory*> entries;
    for (const Accessory& entry : accessoriesData)
        if (entry.type == accessoryType) entries.push_back(&entry);
    if (entries.empty()) {
        Log::Debug("UnitAccessories: Can't find " + korv::EnumToString(accessoryType) + " for object: " + name());
        return false;
    }
    // The pointers into accessoriesData hold only while that vector is unchanged, so nothing may
    // add or drop entries during this loop.
    for (const Accessory* entry : entries) entry->Equip(mesh.get());
    _equipped.push_back(accessoryType);
    return true;
}

void UnitAccessories::RemoveAccessory(Type accessoryType) {
    if (!mesh || !IsEquipped(accessoryType)) return;
    for (const Accessory& entry : accessoriesData)
        if (entry.type == accessoryType) entry.Remove(mesh.get());
    std::erase(_equipped, accessoryType);
}

void UnitAccessories::RemoveAllAccessories() {
    // Walks a copy, because RemoveAccessory erases from _equipped and would invalidate the
    // iteration.
    const std::vector<Type> equipped = _equipped;
    for (Type type : equipped) RemoveAccessory(type);
}

void UnitAccessories::EquipAccessories(const std::vector<Type>& accessoriesList) {
    const std::vector<Type> list = accessoriesList;  // the list may be equippedAccesories itself
    RemoveAllAccessories();
    // Without a body RemoveAccessory returns early and leaves its slot noted, so the record is
    // emptied here in any case.
    _equipped.clear();
    // A slot listed twice is mounted once: for ChestFirst, ChestFirst the second call finds it
    // equipped and returns false.
    for (Type type : list) EquipAccessory(type);
    if (!list.empty()) EquipVeteransAccessory(false);
}

void UnitAccessories::EquipVeteransAccessory(bool isEnemy) {
    // If the list already brought this slot, EquipAccessory refuses it and no second mark appears.
    if (KorvaneServer::GameData::AccountUtilsSession::IsVeteran(isEnemy)) EquipAccessory(Type::VeteranAccessory);
}
