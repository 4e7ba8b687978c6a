#pragma once
// A unit's X-ray moment: while its take-damage plays after a rage attack, the
// body meshes turn black and move to the "XRay" layer, an animated skull shows
// on the head, neck and upper spine bones and plays the hit, and the scene
// takes the X-ray look. Its presence on a unit is what makes the unit support
// X-ray. Per-frame updates run only while the moment lasts.

#include <array>
#include <memory>
#include <vector>

#include "battle/units/Unit.h"
#include "battle/weapons/PrefabLink.h"
#include "battle/weapons/Weapon.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"

class UnitXRayController : public korv::engine::Behaviour {
public:
    using GameObject = korv::engine::GameObject;
    using Transform = korv::engine::Transform;
    using Vector3 = korv::engine::Vector3;

    static constexpr const char* TYPE_NAME = "UnitXRayController";
    static constexpr const char* XRAY_LAYER = "XRay";
    static constexpr const char* DEFAULT_LAYER = "Default";
    static constexpr const char* SKULL_BONE_NAMES[3] = {"Skull_Head", "Skull_Neck", "Skull_Spine2"};

    // ---- set on the template ----
    // The skull's template; once created, the unit's own instance of it.
    PrefabLink<GameObject> skullPrefab;
    std::vector<korv::engine::Ref<GameObject>> meshesToHide;
    // Its direct children's renderers move to the X-ray layer.
    korv::engine::Ref<GameObject> meshRoot;
    korv::engine::Ref<korv::engine::Material> blackMaterial;
    // Head, neck, upper spine (the head is also the skull animation's chest point).
    std::vector<korv::engine::Ref<Transform>> bones;
    // Per skull node, in its own axes (either may be shorter than three).
    std::vector<Vector3> skullBonesLocalPositions;
    std::vector<Vector3> skullBonesLocalRotations;

    static void RegisterType();

    // Makes the skull, finds its nodes, hides it and switches the per-frame updates off.
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    void SetDamagerAndWeapon(Unit* damager, Weapon* damageWeapon);
    // Only with an owner and its animation.
    void StartXRay();
    void EndXRay();

    GameObject* skull() const { return skullPrefab.get(); }
    bool isEnd() const { return _isEnd; }
    Transform* skullBone(size_t index) const { return index < _skullBones.size() ? _skullBones[index].get() : nullptr; }

private:
    void SetXRayMaterials();
    void RestoreMaterials();
    void SetRenderersLayer(int layer);
    void SetSkullVisible(bool val);
    void UpdateBones();

    korv::engine::Ref<Unit> _owner;
    std::vector<korv::engine::Ref<korv::engine::Material>> _oldMaterials;
    // The black copies the body wears (owned here).
    std::vector<std::unique_ptr<korv::engine::Material>> _blackCopies;
    bool _isEnd = false;
    std::array<korv::engine::Ref<Transform>, 3> _skullBones;
    korv::engine::Ref<Weapon> _damageWeapon;
    korv::engine::Ref<Unit> _damager;
};
