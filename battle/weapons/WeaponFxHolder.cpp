/*
 * Plays a weapon's effects and sounds and supplies its muzzle points. Effects either play in place
 * or are spawned from the scene's pool, and the last one that takes a target direction is
 * remembered so that UpdateDistanceToTarget can aim it again later. Unit and Target must be set
 * for that aiming to have any effect. WeaponEffectPointSwitcher redirects effectPoint on its
 * holder while enabled, which changes where later effects appear and which children ClearEffects
 * removes.
 */
#include "battle/weapons/WeaponFxHolder.h"

#include "presentation/audio/SoundManager.h"

#include "battle/scene/SpawnObjectManager.h"
#include "battle/units/Unit.h"
#include "battle/units/UtilitesUnits.h"
#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/maths/Random.h"
#include "presentation/effects/IFXUseTargetDirection.h"
#include "presentation/effects/fxBaseAnimation.h"
#include "shell/UtilitesScene.h"

namespace korv::engine {
// Has to stand before RegisterType, where the hitEffects field needs this codec; C++ does not
// allow a specialization after its first implicit use.
template <>
struct FieldCodec<WeaponFxHolder::HitEffect> : RecordCodec<WeaponFxHolder::HitEffect> {
    using H = WeaponFxHolder::HitEffect;
    static const RecordMembers<H>& Members() {
        static const RecordMembers<H> members = {Member("type", &H::type), Member("effect", &H::effect)};
        return members;
    }
};
}  // namespace korv::engine

using korv::engine::GameObject;
using korv::engine::Transform;

void WeaponFxHolder::RegisterType() {
    korv::engine::ComponentTypes::Register<WeaponFxHolder>(TYPE_NAME)
        .Field("point", &WeaponFxHolder::point)
        .Field("points", &WeaponFxHolder::points)
        .Field("attachEffects", &WeaponFxHolder::attachEffects)
        .Field("playEffectsInRoot", &WeaponFxHolder::playEffectsInRoot)
        .Field("effectPoint", &WeaponFxHolder::effectPoint)
        .Field("effects", &WeaponFxHolder::effects)
        .Field("randomizeHitEffect", &WeaponFxHolder::randomizeHitEffect)
        .Field("rotateHitEffect", &WeaponFxHolder::rotateHitEffect)
        .Field("playHitInRoot", &WeaponFxHolder::playHitInRoot)
        .Field("hitEffects", &WeaponFxHolder::hitEffects)
        .Field("defaultHitEffect", &WeaponFxHolder::defaultHitEffect)
        .Field("shotSoundsId", &WeaponFxHolder::shotSoundsId)
        .Field("additionalSoundsId", &WeaponFxHolder::additionalSoundsId)
        .Field("hitSoundType", &WeaponFxHolder::hitSoundType);
}

// Without a scene pool nothing is prepared, and PlayEffect then spawns nothing either.
void WeaponFxHolder::Awake() {
    if (!SpawnObjectManager::IsExists()) return;
    SpawnObjectManager* pool = SpawnObjectManager::Instance();
    for (const auto& effect : effects)
        if (effect) pool->CreateObjectsPool(effect.get(), 4);
    for (const auto& hit : hitEffects)
        if (hit.effect) pool->CreateObjectsPool(hit.effect.get(), 4);
    if (defaultHitEffect) pool->CreateObjectsPool(defaultHitEffect.get(), 4);
}

// An effect carrying fxBaseAnimation is played as the object itself and needs no pool; any other
// is a template to spawn. Both ways need a place first: root with playEffectsInRoot, otherwise
// effectPoint.
void WeaponFxHolder::PlayEffect(int index, Transform* root) {
    if (index < 0 || index >= static_cast<int>(effects.size())) return;
    if (!effectPoint && !playEffectsInRoot) return;
    if (playEffectsInRoot && !root) return;
    Transform* place = playEffectsInRoot ? root : effectPoint.get();
    GameObject* effect = effects[static_cast<size_t>(index)].get();
    if (!effect) return;
    if (fxBaseAnimation* art = effect->GetComponent<fxBaseAnimation>()) {
        art->Play();
        // Only remembered here; the direction is handed over at the next UpdateDistanceToTarget
        // call, whereas a spawned effect gets it at once.
        if (auto* direction = effect->GetComponent<IFXUseTargetDirection>())
            lastIDirection = dynamic_cast<korv::engine::Component*>(direction);
        return;
    }
    if (!SpawnObjectManager::IsExists()) return;
    GameObject* instance = SpawnObjectManager::Instance()->Spawn(effect, place->position(), place->rotation());
    if (!instance) return;
    if (auto* direction = instance->GetComponent<IFXUseTargetDirection>()) {
        // The interface is stored as its Component and cast back in LastIDirection. An effect
        // without the interface leaves the earlier one remembered.
        lastIDirection = dynamic_cast<korv::engine::Component*>(direction);
        UpdateDistanceToTarget();
    }
    // Once attached, the effect follows the weapon, and under effectPoint it becomes a child that
    // ClearEffects will remove.
    if (attachEffects) UtilitesScene::ParentTo(instance, place);
}

IFXUseTargetDirection* WeaponFxHolder::LastIDirection() const {
    return dynamic_cast<IFXUseTargetDirection*>(lastIDirection.get());
}

void WeaponFxHolder::UpdateDistanceToTarget() {
    IFXUseTargetDirection* direction = LastIDirection();
    if (!direction || !Unit || !Target) return;
    direction->SetTargetDirection(UtilitesUnits::GetTargetDirection(Unit.get(), Target.get()));
}

std::string WeaponFxHolder::DrawSoundId(const std::vector<std::string>& ids) {
    if (ids.empty()) return {};
    const int count = static_cast<int>(ids.size());
    int i = korv::engine::Random::Range(0, count);
    // Steps to a neighbour when the draw repeats the last id. With a, b, c and last b, drawing 1
    // gives c; with last c, drawing 2 steps back to b. A single entry simply repeats, and so can
    // an id listed twice in a row.
    if (ids[static_cast<size_t>(i)] == lastRnd && count > 1) i = i == count - 1 ? i - 1 : i + 1;
    lastRnd = ids[static_cast<size_t>(i)];
    return lastRnd;
}

void WeaponFxHolder::PlayShotSound() {
    if (shotSoundsId.empty()) return;
    const std::string id = DrawSoundId(shotSoundsId);
    // An empty list is silent by choice of data, but an empty id inside the list is reported.
    if (id.empty()) {
        Log::Warning("Missing sound weapon: " + name());
        return;
    }
    if (SoundManager::IsExists()) SoundManager::Instance()->PlayOneShotSoundAtPosition(id, transform()->position());
}

// Takes the entry by index with no draw, so it does not affect which shot sound comes next.
void WeaponFxHolder::PlayAdditionalSound(int index) {
    if (index < 0 || index >= static_cast<int>(additionalSoundsId.size()) || !SoundManager::IsExists()) return;
    SoundManager::Instance()->PlayOneShotSoundAtPosition(additionalSoundsId[static_cast<size_t>(index)],
                                                         transform()->position());
}

// Stops by sound id, so the index must be the one the sound was started with.
void WeaponFxHolder::StopAdditionalSound(int index) {
    if (index < 0 || index >= static_cast<int>(additionalSoundsId.size()) || !SoundManager::IsExists()) return;
    SoundManager::Instance()->StopOneShotSound(additionalSoundsId[static_cast<size_t>(index)]);
}

// The first entry of the type wins, even if its effect is empty: the result is then null, not the
// default effect.
GameObject* WeaponFxHolder::GetOnHitEffect(EffectsUnitType type) const {
    for (const auto& hit : hitEffects)
        if (hit.type == type) return hit.effect.get();
    return defaultHitEffect.get();
}

// A set point takes precedence over the list. The result may be null, which
// Weapon::GetSpawnBulletPoint answers with its own node.
Transform* WeaponFxHolder::GetSpawnBulletPoint() const {
    if (point) return point.get();
    if (points.empty()) return nullptr;
    return points[static_cast<size_t>(korv::engine::Random::Range(0, static_cast<int>(points.size())))].get();
}

void WeaponFxHolder::ClearEffects() {
    if (!effectPoint || !SpawnObjectManager::IsExists()) return;
    // Collected first, because removing children while walking them by index could skip some.
    // Everything under effectPoint goes, whatever put it there.
    std::vector<GameObject*> children;
    for (int i = 0; i < effectPoint->childCount(); ++i) children.push_back(effectPoint->GetChild(i)->gameObject());
    for (GameObject* child : children) SpawnObjectManager::Instance()->DestroyObject(child);
}

void WeaponEffectPointSwitcher::RegisterType() {
    korv::engine::ComponentTypes::Register<WeaponEffectPointSwitcher>(TYPE_NAME)
        .Field("holder", &WeaponEffectPointSwitcher::holder)
        .Field("effectPoint", &WeaponEffectPointSwitcher::effectPoint);
}

void WeaponEffectPointSwitcher::Awake() {
    if (!holder || !effectPoint) {
        Log::Warning("Missing holder of effect point: " + name());
        SetEnabled(false);
        return;
    }
    // Stays false when a reference is missing, which keeps OnEnable and OnDisable from touching
    // the holder.
    _valid = true;
    // Taken once, so OnDisable returns the holder to the point it had here, not to one set in the
    // meantime.
    oldEffectPoint = holder->effectPoint;
}

void WeaponEffectPointSwitcher::OnEnable() {
    if (_valid && holder) holder->effectPoint = effectPoint;
}

void WeaponEffectPointSwitcher::OnDisable() {
    if (_valid && holder) holder->effectPoint = oldEffectPoint;
}

// The parameter is written ::Unit because the member named Unit hides the class inside this scope.
// Sound type None keeps the weapon's hits silent.
void WeaponFxHolder::PlayHitSound(const ::Unit* target) const {
    if (!target || hitSoundType == SoundManagerEnums::WeaponType::None || !SoundManager::IsExists()) return;
    SoundManager::Instance()->PlayHitSound(target, hitSoundType);
}
