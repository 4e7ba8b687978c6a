#pragma once
// A weapon model: a component on a weapon template. It tells the unit's
// animators how to hold and swing it (integer codes), which projectiles it
// fires (in turn), which parts of the unit model it shows or hides while
// held, and its look (three colours, a cube-map mask, three shader keywords
// and accessory decorations) from the weapon-look table. Every instance gets its
// own copy of its material, shared by all of its meshes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/weapons/PrefabLink.h"
#include "battle/weapons/WeaponEnums.h"
#include "data/tables/WeaponsDB.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/maths/Vector.h"
#include "engine/render/Material.h"

namespace KorvaneServer::GameData {
class CardData;
}

class Bullet;
class WeaponAccessory;
class WeaponFxHolder;

class Weapon : public korv::engine::Behaviour {
public:
    using GameObject = korv::engine::GameObject;
    using Transform = korv::engine::Transform;
    using Vector3 = korv::engine::Vector3;
    using CardData = KorvaneServer::GameData::CardData;
    using WeaponData = KorvaneServer::GameData::WeaponData;

    // The weapon's kind (its own Type hides the component's type record, which
    // the engine reads through Component).
    using Type = WeaponEnums::Type;
    using AnimationType = WeaponEnums::AnimationType;
    using AnimationStandType = WeaponEnums::AnimationStandType;
    using AnimationDamageType = WeaponEnums::AnimationDamageType;
    using CameraType = WeaponEnums::CameraType;
    using XRayType = WeaponEnums::XRayType;
    using Hand = WeaponEnums::Hand;
    using AttachType = WeaponEnums::AttachType;
    using AmmoType = WeaponEnums::AmmoType;

    static constexpr const char* TYPE_NAME = "Weapon";
    // The look's shader properties and keywords.
    static constexpr const char* BASE_COLOR = "_BaseColor";
    static constexpr const char* CONTOUR_COLOR = "_ContourColor";
    static constexpr const char* METAL_COLOR = "_MetalColor";
    static constexpr const char* CUBE_MASK = "_CubeMask";

    // ---- set on the template, in this order ----
    Type type = Type::None_0;
    AnimationType animationType = AnimationType::None_0;
    AnimationStandType animationStandType = AnimationStandType::None_0;
    AnimationDamageType animationDamageType = AnimationDamageType::None_0;
    CameraType cameraType = CameraType::None_0;
    XRayType xrayType = XRayType::None;
    // The weapon data id: two instances are the same weapon when their ids are equal.
    int32_t id = 0;
    // Descriptive copies of the rules data; no operation reads them.
    WeaponData::AttackRange attackRange = WeaponData::AttackRange::None;
    WeaponData::DamageType damageType = WeaponData::DamageType::Normal;
    int32_t tags = 0;
    AmmoType ammoId = AmmoType::None;
    int32_t attackNum = 0;
    std::vector<int32_t> splineAnims;
    // false: the card-use playback plays the hit effects itself.
    bool onHitEffectsInAnimation = true;
    // Projectile templates, fired in turn.
    std::vector<PrefabLink<Bullet>> bullets;
    Hand handType = Hand::None;
    AttachType attachType = AttachType::None;
    bool inverseScaleInRightHand = false;
    // Unit-model parts shown (hidden) while the weapon is on the unit.
    std::vector<std::string> turnOnList;
    std::vector<std::string> turnOffList;
    // The renderers that share the weapon's one material.
    std::vector<korv::engine::Ref<GameObject>> meshes;
    korv::engine::Ref<GameObject> accessoriesRoot;
    // Weapon-look id applied at creation; -1 applies none.
    int32_t defaultWeaponVisual = -1;

    static void RegisterType();

    // ---- look ----
    // Applies weapon-look row weaponId (colours, cube-map mask, keywords, accessories).
    void Setup(int32_t weaponId);
    // The card's look, when the card has weapon data and the weapon has meshes.
    void Setup(const CardData* card);

    // ---- firing ----
    // The next projectile, from the muzzle toward target (at muzzle height with
    // alignHeight); its flight time in seconds, 0 when nothing was fired.
    float SpawnBullet(Vector3 target, bool alignHeight);
    // The effect holder's muzzle, or the weapon's own node without holder.
    Transform* GetSpawnBulletPoint() const;
    // A random entry of splineAnims, -1 without any.
    int32_t GetRndSplineAnim() const;

    WeaponFxHolder* GetWeaponFx() const;
    bool HasAnimationType() const { return animationType != AnimationType::None_0; }
    bool HasAnimationStandType() const { return animationStandType != AnimationStandType::None_0; }
    bool HasAnimationDamageType() const { return animationDamageType != AnimationDamageType::None_0; }
    bool IsSupportXRay() const { return xrayType != XRayType::None; }
    bool IsDualWielding() const { return handType == Hand::DualWielding; }

    // ---- on the unit ----
    // With inverseScaleInRightHand: local scale (1, 1, 1) left, (-1, 1, 1) right.
    void AttachedToHand(bool left);
    // Hides turnOffList, shows turnOnList, then each visible accessory's parts.
    void EquipOnObject(GameObject* mesh);
    // Undoes EquipOnObject in reverse order.
    void RemoveFromObject(GameObject* mesh);
    // The accessory decorations under accessoriesRoot, collected (and hidden) on first use.
    const std::vector<korv::engine::Ref<WeaponAccessory>>& GetAndGrabAccessories();

    // The weapon's own material (null when it could not make one).
    korv::engine::Material* WeaponMaterial() const { return _weaponMaterial.get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    // Switches the renderer of the first node of that name (breadth first), when found, active and rendering.
    static void SetPartVisible(GameObject* mesh, const std::string& part, bool visible);

    std::vector<korv::engine::Ref<WeaponAccessory>> _accessories;
    bool _accessoriesGrabbed = false;
    korv::engine::Ref<WeaponFxHolder> _weaponFx;
    std::unique_ptr<korv::engine::Material> _weaponMaterial;
};
