// The unit animation's effects: the hit effect, the death and event effects,
// the dissolve handlers and the pools they all come from.

#include "battle/scene/SpawnObjectManager.h"
#include "battle/units/Unit.h"
#include "battle/weapons/Weapon.h"
#include "battle/weapons/WeaponFxHolder.h"
#include "core/Log.h"
#include "engine/maths/Random.h"
#include "presentation/animation/UnitAnimation.h"
#include "presentation/effects/Disappear.h"
#include "presentation/effects/EffectsManager.h"
#include "presentation/effects/UnitsBloodManager.h"
#include "presentation/effects/fxBaseAnimation.h"
#include "shell/UtilitesScene.h"

using korv::engine::GameObject;
using korv::engine::Quaternion;
using korv::engine::Transform;
using korv::engine::Vector3;

namespace {

// A pooled instance at the anchor's pose, parented to it with no local offset.
GameObject* SpawnOn(SpawnObjectManager* pools, const GameObject* prefab, Transform* anchor) {
    // The pool may hand back nothing, so the callers test the result as well. The instance takes
    // the anchor's pose first and is parented afterwards; later local changes to it are offsets
    // from the anchor.
    GameObject* instance = pools->Spawn(prefab, anchor->position(), anchor->rotation());
    if (instance) UtilitesScene::ParentTo(instance, anchor);
    return instance;
}

}  // namespace

// Both the clip and the animator variant call this at the end of their Awake. Event effects with
// createInstance off get no pool, because OnPlayEffect switches those objects on in place.
void UnitAnimation::CreateEffectPools() {
    if (EffectsManager::IsExists()) EffectsManager::Instance()->CreatePoolForUnit(unitEffectsType);
    if (!SpawnObjectManager::IsExists()) return;
    SpawnObjectManager* pools = SpawnObjectManager::Instance();
    pools->CreateObjectsPool(onDeathEffect.Object(), EFFECT_POOL_SIZE);
    for (const EffectData& data : effectsData)
        if (data.effect && data.createInstance) pools->CreateObjectsPool(data.effect.Object(), EFFECT_POOL_SIZE);
}

// An early return here also skips the blood splatters at the end, so a unit in X-ray shows
// neither. A missing hit effect or an empty pool skips only its own step.
void UnitAnimation::OnHitEffect() {
    if (_xRay) return;
    if (!chestPoint) {
        Log::Warning("Missing chest point");
        return;
    }
    EffectsManager* effects = EffectsManager::Instance();
    if (!effects) {
        Log::Warning("EffectsManager is null");
        return;
    }
    Weapon* damageWeapon = _damageWeapon.get();
    WeaponFxHolder* weaponFx = damageWeapon ? damageWeapon->GetWeaponFx() : nullptr;
    // The damage weapon's own hit effects and flags count for every family but the X-ray skull.
    if (unitEffectsType == EffectsUnitType::XRaySkull) weaponFx = nullptr;

    // The family and the weapon type give the default effect. The weapon's holder may replace it
    // with its own for that family; when it has none, the default stays.
    const GameObject* effect = nullptr;
    if (!damageWeapon) {
        effect = effects->GetOnHitEffect(unitEffectsType, Weapon::Type::None_0);
    } else {
        effect = effects->GetOnHitEffect(unitEffectsType, damageWeapon->type);
        if (weaponFx)
            if (const GameObject* own = weaponFx->GetOnHitEffect(unitEffectsType)) effect = own;
    }

    // GetDamageSide is virtual: 0 for the clip variant, the value stored in the animator for the
    // animator variant. The angle serves both the hit effect and the extra X-ray effect below.
    const float sideAngle = UtilitesScene::ConvertDamageSideToAngle(GetDamageSide());
    if (effect) {
        Transform* anchor = chestPoint.get();
        bool randomize = randomizeHitEffect;
        bool rotate = rotateHitEffect;
        // A holder's flags replace the template's even when the effect itself is the default one.
        // With randomizeHitEffect on in the template but off in the holder, the effect is not
        // shifted.
        if (weaponFx) {
            randomize = weaponFx->randomizeHitEffect;
            rotate = weaponFx->rotateHitEffect;
            if (weaponFx->playHitInRoot) anchor = transform();
        }
        SpawnObjectManager* pools = SpawnObjectManager::Instance();
        GameObject* instance = pools ? SpawnOn(pools, effect, anchor) : nullptr;
        if (instance) {
            Transform* t = instance->transform();
            // The instance has no local offset yet, so this moves it by 0 to 0.1 along the
            // anchor's own x and y and leaves z at 0.
            if (randomize)
                t->SetLocalPosition(
                    Vector3(korv::engine::Random::Range(0.0f, 0.1f), korv::engine::Random::Range(0.0f, 0.1f), 0));
            // A zero position stands for no recorded damager, in which case the anchor's rotation
            // is kept.
            if (rotate && _damagerPosition != Vector3())
                t->SetRotation(UtilitesScene::GetRotation(t, _damagerPosition));
            // This must come last: it replaces the whole local rotation, including one just worked
            // out from the damager's position.
            if (rotateHitEffectByDamageSide) t->SetLocalRotation(Quaternion::Euler(sideAngle, 0, 0));
        }
    }

    Transform* parent = transform()->parent();
    if (xRayAdditionalOnHitEffect && parent && damageWeapon) {
        if (const GameObject* extra = effects->GetXRayAdditionalEffect(damageWeapon->type)) {
            SpawnObjectManager* pools = SpawnObjectManager::Instance();
            GameObject* instance = pools ? pools->Spawn(extra, chestPoint->position(), Quaternion::identity()) : nullptr;
            if (instance) {
                // The parent is used only to borrow its rotation: with the local rotation cleared,
                // the effect takes the parent's facing and keeps it after being detached. The side
                // angle is then taken off the yaw, so a parent yaw of 90 and a side angle of 30
                // leave 60.
                Transform* t = instance->transform();
                t->SetParent(parent, true);
                t->SetLocalRotation(Quaternion::identity());
                t->SetParent(nullptr, true);
                Vector3 euler = t->eulerAngles();
                euler.y -= sideAngle;
                t->SetEulerAngles(euler);
            }
        }
    }
    if (UnitsBloodManager::CanWork() && UnitsBloodManager::IsExists())
        UnitsBloodManager::Instance()->GenerateBloodSplatters(gameObject(), _damagerPosition, _damageSide);
}

// An effect that carries an art effect script is the unit's own and plays in place.
void UnitAnimation::OnDeathEffect() {
    GameObject* prefab = onDeathEffect.Object();
    if (!prefab) return;
    if (fxBaseAnimation* art = prefab->GetComponent<fxBaseAnimation>()) {
        art->Play();
        return;
    }
    // The copy is not parented, so it stays at the pose the unit has at this moment.
    if (SpawnObjectManager* pools = SpawnObjectManager::Instance())
        pools->Spawn(prefab, transform()->position(), transform()->rotation());
}

// The index comes from an animation event, and one outside effectsData is ignored. An art effect
// script is looked for first, so such an effect plays in place whatever createInstance says.
void UnitAnimation::OnPlayEffect(int index) {
    if (index < 0 || index >= static_cast<int>(effectsData.size())) return;
    const EffectData& data = effectsData[static_cast<size_t>(index)];
    GameObject* effect = data.effect.Object();
    if (!effect) return;
    if (fxBaseAnimation* art = effect->GetComponent<fxBaseAnimation>()) {
        art->Play();
        return;
    }
    if (!data.createInstance) {
        effect->SetActive(true);
        return;
    }
    Transform* bone = data.bone ? data.bone.get() : transform();
    SpawnObjectManager* pools = SpawnObjectManager::Instance();
    if (!pools) return;
    GameObject* instance = pools->Spawn(effect, bone->position(), bone->rotation());
    // Without attach the instance keeps the pose the bone had when it was spawned and does not
    // follow it.
    if (instance && data.attach) UtilitesScene::ParentTo(instance, bone);
}

// Only an object switched on in place can be stopped. OnPlayEffect keeps no reference to the
// instances it spawns, so for those there is nothing to switch off and a warning is logged.
void UnitAnimation::OnStopEffect(int index) {
    if (index < 0 || index >= static_cast<int>(effectsData.size())) return;
    const EffectData& data = effectsData[static_cast<size_t>(index)];
    GameObject* effect = data.effect.Object();
    if (!effect) return;
    if (!data.createInstance)
        effect->SetActive(false);
    else
        Log::Warning("Can't stop instance of effect: " + effect->name());
}

bool UnitAnimation::CanDisappear() const {
    Unit* unit = _unit.get();
    return !unit || !unit->IsMainHero();
}

// The listener hears of the dissolve only when one really starts, so it gets no call for the main
// hero or for a model without a dissolve.
void UnitAnimation::OnDeathDisappearEffect() {
    Disappear* dissolve = onDeathDisappearEffect.get();
    if (!dissolve || !CanDisappear()) return;
    dissolve->StartDisappear();
    if (_listener) _listener->OnStartDisappear();
}

// The health update runs even when no dissolve plays. In the animator variant it copies the
// current health to the previous one; the base version does nothing.
void UnitAnimation::OnDisappearMeshEffect(int index) {
    if (Disappear* dissolve = onDeathDisappearEffect.get(); dissolve && CanDisappear())
        dissolve->StartDisappearByIndex(index);
    UpdateHealthPercent();
}

void UnitAnimation::OnAppearMeshEffect(int index) {
    if (Disappear* dissolve = onDeathDisappearEffect.get(); dissolve && CanDisappear()) dissolve->RestoreByIndex(index);
    UpdateHealthPercent();
}
