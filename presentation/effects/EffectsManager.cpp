/*
 * Looks up effect templates by unit family, weapon, action or id, and spawns instances of them
 * from the scene's SpawnObjectManager at the pose of a given object. The codecs at the top
 * describe the nested list entries as records, and RegisterType binds the catalogue's lists and
 * single templates to field names. Start and CreatePoolForUnit prepare pools ahead of the Play
 * calls. Those calls check their object and then go through SpawnAtObject, with SpawnOnObject
 * adding the parenting. The only state kept between calls is the last quick-time-event marker.
 */
#include "presentation/effects/EffectsManager.h"

#include <string>

#include "battle/scene/SpawnObjectManager.h"
#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/Transform.h"
#include "shell/UtilitesScene.h"

using korv::engine::GameObject;

namespace korv::engine {
// C++ requires a specialisation to be declared before the first use that would instantiate the
// template, so these codecs stand ahead of RegisterType.
template <>
struct FieldCodec<EffectsManager::HitEffect> : RecordCodec<EffectsManager::HitEffect> {
    using H = EffectsManager::HitEffect;
    static const RecordMembers<H>& Members() {
        static const RecordMembers<H> members = {Member("weaponType", &H::weaponType), Member("effect", &H::effect)};
        return members;
    }
};
template <>
struct FieldCodec<EffectsManager::UnitHitEffect> : RecordCodec<EffectsManager::UnitHitEffect> {
    using U = EffectsManager::UnitHitEffect;
    static const RecordMembers<U>& Members() {
        static const RecordMembers<U> members = {Member("type", &U::type), Member("defaultEffect", &U::defaultEffect),
                                                 Member("effects", &U::effects)};
        return members;
    }
};
template <>
struct FieldCodec<EffectsManager::ActionEffect> : RecordCodec<EffectsManager::ActionEffect> {
    using A = EffectsManager::ActionEffect;
    static const RecordMembers<A>& Members() {
        static const RecordMembers<A> members = {Member("action", &A::action), Member("effect", &A::effect)};
        return members;
    }
};
}  // namespace korv::engine

namespace {

// The lists hold Effect components while pools work on whole objects, so this steps from one to
// the other. An empty list entry gives null instead of being dereferenced.
const GameObject* TemplateOf(const korv::engine::TemplateRef<Effect>& effect) {
    return effect ? effect->gameObject() : nullptr;
}

}  // namespace

void EffectsManager::RegisterType() {
    korv::engine::ComponentTypes::Register<EffectsManager>(SINGLETON_NAME)
        .Field("onHitEffects", &EffectsManager::onHitEffects)
        .Field("defaultOnHitEffect", &EffectsManager::defaultOnHitEffect)
        .Field("xRayAdditionalEffects", &EffectsManager::xRayAdditionalEffects)
        .Field("defaultXRayAdditionalEffect", &EffectsManager::defaultXRayAdditionalEffect)
        .Field("defaultActionEffects", &EffectsManager::defaultActionEffects)
        .Field("effects", &EffectsManager::effects)
        .Field("rageEffect", &EffectsManager::rageEffect)
        .Field("preparingQteEffect", &EffectsManager::preparingQteEffect)
        .Field("mainTargetEffect", &EffectsManager::mainTargetEffect);
}

// Unit families are left out here, because CreatePoolForUnit adds their weapon effects on request.
// Without a pool manager the step does nothing.
void EffectsManager::Start() {
    SpawnObjectManager* pools = SpawnObjectManager::Instance();
    if (!pools) return;
    pools->CreateObjectsPool(defaultOnHitEffect.get(), POOL_SIZE);
    for (const ActionEffect& entry : defaultActionEffects) pools->CreateObjectsPool(TemplateOf(entry.effect), POOL_SIZE);
    for (const auto& effect : effects) pools->CreateObjectsPool(TemplateOf(effect), POOL_SIZE);
    pools->CreateObjectsPool(rageEffect.get(), 1);
    pools->CreateObjectsPool(preparingQteEffect.get(), 1);
    pools->CreateObjectsPool(mainTargetEffect.get(), POOL_SIZE);
}

// Stops after the first family of the type, the same one GetOnHitEffect reads, so a later
// duplicate family gets no pools that a lookup could never use.
void EffectsManager::CreatePoolForUnit(UnitType type) {
    if (!SpawnObjectManager::IsExists()) return;
    SpawnObjectManager* pools = SpawnObjectManager::Instance();
    for (const UnitHitEffect& family : onHitEffects) {
        if (family.type != type) continue;
        for (const HitEffect& entry : family.effects) pools->CreateObjectsPool(entry.effect.get(), POOL_SIZE);
        return;
    }
}

// Goes from specific to general: the weapon's entry, then the family's default, then the
// catalogue's default. A unit type with no family goes straight to the last.
const GameObject* EffectsManager::GetOnHitEffect(UnitType type, WeaponType weaponType) const {
    for (const UnitHitEffect& family : onHitEffects) {
        if (family.type != type) continue;
        for (const HitEffect& entry : family.effects)
            if (entry.weaponType == weaponType) {
                if (entry.effect) return entry.effect.get();
                // An entry without an effect ends the search of this family's list, so a second
                // entry for the same weapon is not tried and the family's default is next.
                break;
            }
        if (family.defaultEffect) return family.defaultEffect.get();
        return defaultOnHitEffect.get();
    }
    return defaultOnHitEffect.get();
}

// The default answers only for weapon types that have no entry at all; an empty entry therefore
// turns the extra effect off for its weapon.
const GameObject* EffectsManager::GetXRayAdditionalEffect(WeaponType weaponType) const {
    for (const HitEffect& entry : xRayAdditionalEffects)
        if (entry.weaponType == weaponType) return entry.effect.get();
    return defaultXRayAdditionalEffect.get();
}

// Reads the object's transform unchecked, so every caller tests the object for null first. The
// result is null when there is no pool manager.
GameObject* EffectsManager::SpawnAtObject(const GameObject* prefab, GameObject* obj) {
    SpawnObjectManager* pools = SpawnObjectManager::Instance();
    if (!pools) return nullptr;
    return pools->Spawn(prefab, obj->transform()->position(), obj->transform()->rotation());
}

// The instance takes the object's pose first and is parented second. The null test covers a spawn
// that gave nothing.
GameObject* EffectsManager::SpawnOnObject(const GameObject* prefab, GameObject* obj) {
    GameObject* instance = SpawnAtObject(prefab, obj);
    if (instance) UtilitesScene::ParentTo(instance, obj->transform());
    return instance;
}

// The warning means that no filled entry has this id. A match returns even if the spawn yields no
// instance, so that case is not logged.
void EffectsManager::PlayEffectOnObject(int32_t effectPrefabId, GameObject* obj) {
    if (!obj) return;
    for (const auto& effect : effects)
        if (effect && effect->prefabId == effectPrefabId) {
            SpawnOnObject(effect->gameObject(), obj);
            return;
        }
    Log::Warning("EffectsManager: Can't find effect with prefab id : " + std::to_string(effectPrefabId));
}

void EffectsManager::PlayDefaultActionEffectOnObject(ActionType actionType, GameObject* obj) {
    if (!obj) return;
    for (const ActionEffect& entry : defaultActionEffects) {
        if (entry.action != actionType) continue;
        if (entry.effect) {
            SpawnOnObject(entry.effect->gameObject(), obj);
            return;
        }
        // Only the first entry for the action counts; if it is empty, the loop ends and the
        // warning below reports it.
        break;
    }
    Log::Warning("EffectsManager: Can't find effect for action with type : " + korv::EnumToString(actionType));
}

void EffectsManager::PlayRageEffectOnObject(GameObject* obj) {
    if (obj) SpawnAtObject(rageEffect.get(), obj);
}

// Each call replaces the remembered instance, so the stop call acts on the latest marker.
void EffectsManager::PlayPrepareQteEffectOnObject(GameObject* obj) {
    if (obj) _preparingQteEffectInstance = SpawnAtObject(preparingQteEffect.get(), obj);
}

// Switches the marker off without destroying it or clearing the reference, so a repeated stop is
// harmless and a stop before the first marker does nothing.
void EffectsManager::StopPrepareQteEffectOnObject() {
    if (GameObject* marker = _preparingQteEffectInstance.get()) marker->SetActive(false);
}

GameObject* EffectsManager::CreateAndParentMainTargetEffect(GameObject* obj) {
    if (!obj) return nullptr;
    return SpawnOnObject(mainTargetEffect.get(), obj);
}
