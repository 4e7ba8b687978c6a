/*
 * Turns named animation messages into battle events, weapon effects and sounds, and provides mesh
 * hiding and the classification of turns. RegisterType binds the handler names, and Awake finds
 * the unit that the events report. The weapon handlers go through CurrentWeaponFx and so follow
 * the current weapon, which ActivateWeaponByIndex can switch. Hiding records the renderers it
 * turned off in one shared list, which showing uses to bring back the same ones. Looping sounds
 * are started under this object as their owner and are stopped in OnDestroy.
 */
#include "presentation/animation/UnitAnimation.h"

#include <any>
#include <cmath>

#include "battle/GameLogic.h"
#include "battle/scene/SpawnObjectManager.h"
#include "battle/units/Unit.h"
#include "battle/weapons/Weapon.h"
#include "battle/weapons/WeaponFxHolder.h"
#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/maths/Mathf.h"
#include "engine/maths/Random.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/effects/Disappear.h"
#include "presentation/effects/EffectsManager.h"
#include "shell/UtilitesScene.h"

using korv::engine::GameObject;
using korv::engine::Quaternion;
using korv::engine::Transform;
using korv::engine::Vector3;
using BattleController = korv::client::GameLogic;

namespace korv::engine {
template <>
struct FieldCodec<UnitAnimation::EffectData> : RecordCodec<UnitAnimation::EffectData> {
    using E = UnitAnimation::EffectData;
    static const RecordMembers<E>& Members() {
        static const RecordMembers<E> members = {Member("effect", &E::effect), Member("bone", &E::bone),
                                                 Member("attach", &E::attach),
                                                 Member("createInstance", &E::createInstance)};
        return members;
    }
};
}  // namespace korv::engine

// Message strings are looked up by name, for example from AnimatorEvents::Call, so a changed
// string must be changed in the entries' MethodCall as well.
void UnitAnimation::RegisterType() {
    // After the animators, whose controllers the variants write to at creation.
    korv::engine::ComponentTypes::Register<UnitAnimation>(TYPE_NAME)
        .Order(EXECUTION_ORDER)
        .Field("unitType", &UnitAnimation::unitType)
        .Field("mesh", &UnitAnimation::mesh)
        .Field("randomizeAnimationOnStart", &UnitAnimation::randomizeAnimationOnStart)
        .Field("randomizeHitEffect", &UnitAnimation::randomizeHitEffect)
        .Field("rotateHitEffect", &UnitAnimation::rotateHitEffect)
        .Field("rotateHitEffectByDamageSide", &UnitAnimation::rotateHitEffectByDamageSide)
        .Field("xRayAdditionalOnHitEffect", &UnitAnimation::xRayAdditionalOnHitEffect)
        .Field("moveSpeed", &UnitAnimation::moveSpeed)
        .Field("jumpTime", &UnitAnimation::jumpTime)
        .Field("rotateTime", &UnitAnimation::rotateTime)
        .Field("fullRotateTime", &UnitAnimation::fullRotateTime)
        .Field("dontDestroyAfterDeath", &UnitAnimation::dontDestroyAfterDeath)
        .Field("hitPoint", &UnitAnimation::hitPoint)
        .Field("chestPoint", &UnitAnimation::chestPoint)
        .Field("unitEffectsType", &UnitAnimation::unitEffectsType)
        .Field("onDeathEffect", &UnitAnimation::onDeathEffect)
        .Field("onDeathDisappearEffect", &UnitAnimation::onDeathDisappearEffect)
        .Field("onDeathSoundId", &UnitAnimation::onDeathSoundId)
        .Field("effectsData", &UnitAnimation::effectsData)
        .Field("soundsId", &UnitAnimation::soundsId)
        .Field("renderers", &UnitAnimation::renderers)
        .Message("OnHitSpawnBullet", &UnitAnimation::OnHitSpawnBullet)
        .Message("OnHit", &UnitAnimation::OnHit)
        .Message("OnHitCollider", &UnitAnimation::OnHitCollider)
        .Message("OnJump", &UnitAnimation::OnJump)
        .Message("OnDeathCardUse", &UnitAnimation::OnDeathCardUse)
        .Message("OnHitEffect", &UnitAnimation::OnHitEffect)
        .Message("OnUpdateDistanceToTarget", &UnitAnimation::OnUpdateDistanceToTarget)
        .Message("OnWeaponEffect", &UnitAnimation::OnWeaponEffect)
        .Message("OnWeaponEffectByIndex", &UnitAnimation::OnWeaponEffectByIndex)
        .Message("ActivateWeaponByIndex", &UnitAnimation::ActivateWeaponByIndex)
        .Message("OnWeaponShotSound", &UnitAnimation::OnWeaponShotSound)
        .Message("OnWeaponAdditionalSound", &UnitAnimation::OnWeaponAdditionalSound)
        .Message("OnWeaponStopAdditionalSound", &UnitAnimation::OnWeaponStopAdditionalSound)
        .Message("OnDeathEffect", &UnitAnimation::OnDeathEffect)
        .Message("OnDeathDisappearEffect", &UnitAnimation::OnDeathDisappearEffect)
        .Message("OnDisappearMeshEffect", &UnitAnimation::OnDisappearMeshEffect)
        .Message("OnAppearMeshEffect", &UnitAnimation::OnAppearMeshEffect)
        .Message("OnHideObject", &UnitAnimation::OnHideObject)
        .Message("OnHideObjectWithDuration", &UnitAnimation::OnHideObjectWithDuration)
        .Message("OnPlayEffect", &UnitAnimation::OnPlayEffect)
        .Message("OnStopEffect", &UnitAnimation::OnStopEffect)
        .Message("OnPlaySound", &UnitAnimation::OnPlaySound)
        .Message("OnPlayLoopSound", &UnitAnimation::OnPlayLoopSound)
        .Message("OnStopLoopSound", &UnitAnimation::OnStopLoopSound)
        .Message("OnDeathSound", &UnitAnimation::OnDeathSound);
}

void UnitAnimation::Awake() { _unit = GetComponent<Unit>(); }

Weapon* UnitAnimation::GetWeapon() const { return _weapon.get(); }
Unit* UnitAnimation::unit() const { return _unit.get(); }
Weapon* UnitAnimation::damageWeapon() const { return _damageWeapon.get(); }

Weapon* UnitAnimation::weaponInHands(int index) const {
    // Only two slots exist for callers; the test also keeps the array access in bounds for indices
    // that come from animation messages.
    return index == 0 || index == 1 ? _weaponsInHands[index].get() : nullptr;
}

void UnitAnimation::Death() {
    // A unit with an animation controller gets nothing from this call. OnDeathCardUse is also
    // registered as a message, so a clip can trigger it there.
    if (HasAnimationController()) return;
    if (GameObject* prefab = onDeathEffect.Object()) {
        Transform* copy = gameObject()->world().Instantiate(prefab)->transform();
        copy->SetPosition(transform()->position());
        copy->SetRotation(transform()->rotation());
    }
    // Runs whether or not a death effect is configured.
    OnDeathCardUse();
}

// ---- the turn rule ----

namespace {

// A yaw read back from a rotation lies a few millionths of a degree off
// the angle it was made from; within this of a whole degree it is taken as
// that degree, so that a quarter turn counts as 90 and not as 89.
constexpr float kWholeDegreeSnap = 0.001f;

// The yaw in degrees, brought into [0, 360).
float Yaw(Quaternion rotation) {
    // fmod keeps the sign, so -90 stays negative and is lifted to 270 by the next line.
    float yaw = std::fmod(rotation.eulerAngles().y, 360.0f);
    if (yaw < 0) yaw += 360.0f;
    const float whole = std::round(yaw);
    if (std::fabs(yaw - whole) < kWholeDegreeSnap) yaw = whole;
    // Snapping can round up to a full turn: 359.9999 becomes 360, which has to read as 0 to stay
    // in the range.
    if (yaw >= 360.0f) yaw = 0;
    return yaw;
}

}  // namespace

void UnitAnimation::GetTurnTypeAndTime(Quaternion oldRotation, Quaternion newRotation, TurnType& turnType,
                                       float& time) const {
    // Both yaws lie in [0, 360), so d lies strictly between -360 and 360. Its sign gives the side,
    // old minus new: from 0 to 90 d is -90, from 90 to 0 it is 90.
    const float d = Yaw(oldRotation) - Yaw(newRotation);
    const float a = std::fabs(d);
    // Differences below 5 degrees are not worth a turn and take no time.
    if (a < 5.0f) {
        turnType = TurnType::None;
        time = 0;
        return;
    }
    turnType = TurnType::Left;
    time = rotateTime;
    // From 0 to 180 a is 180, a turn to the back with its own duration. The bounds are strict, so
    // exactly 135 or 225 counts as a side turn.
    if (a > 135.0f && a < 225.0f) {
        turnType = TurnType::Back;
        time = fullRotateTime;
        return;
    }
    // The second range covers turns across north: from 270 to 0 d is 270, which is a quarter turn
    // to the right. The opposite way, 0 to 270, gives -270, matches neither range and stays Left.
    if ((d > -135.0f && d < 0.0f) || (d > 225.0f && d < 315.0f)) turnType = TurnType::Right;
    if (a < 90.0f) {
        // a lies in [5, 90): its whole degrees fit an int.
        const int wholeDegrees = static_cast<int>(a) % 90;
        // Small turns take a share of the quarter-turn time: 45.7 degrees count as 45 and take
        // half of rotateTime. From 90 degrees up the full rotateTime set above stays.
        time = rotateTime * korv::engine::Mathf::Clamp01(static_cast<float>(wholeDegrees) / 90.0f);
    }
}

// ---- hiding and showing ----

void UnitAnimation::TurnOffMesh() {
    for (Renderer* renderer : gameObject()->GetComponentsInChildren<Renderer>()) {
        // Renderers that are already off are not recorded, so TurnOnMesh will not reveal parts
        // hidden for another reason. This also makes a second call harmless, since it finds
        // nothing enabled and adds no duplicates.
        if (!renderer->enabled()) continue;
        renderer->SetEnabled(false);
        _turnedOffRenderers.push_back(renderer);
    }
}

void UnitAnimation::TurnOnMesh() {
    // With nothing recorded, every renderer below the object is enabled, including those that
    // something else had turned off. A second call in a row takes this path, because the first one
    // empties the list.
    if (_turnedOffRenderers.empty()) {
        for (Renderer* renderer : gameObject()->GetComponentsInChildren<Renderer>()) renderer->SetEnabled(true);
        return;
    }
    // A recorded renderer may have been destroyed while hidden, hence the test on each reference.
    for (const auto& renderer : _turnedOffRenderers)
        if (renderer) renderer->SetEnabled(true);
    _turnedOffRenderers.clear();
}

void UnitAnimation::TurnOffMeshByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(renderers.size())) return;
    Renderer* renderer = renderers[static_cast<size_t>(index)].get();
    if (!renderer) return;
    // Recorded only on the change from on to off, which keeps each renderer in the list once even
    // if it is hidden by index and then with the whole mesh.
    if (renderer->enabled()) _turnedOffRenderers.push_back(renderer);
    renderer->SetEnabled(false);
}

void UnitAnimation::TurnOnMeshByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(renderers.size())) return;
    Renderer* renderer = renderers[static_cast<size_t>(index)].get();
    if (!renderer) return;
    // The record has to go along with the hiding; if it stayed, a later TurnOnMesh would enable
    // this renderer again even if something else had turned it off since. One match is enough
    // because entries are unique, and the loop must stop there as erase invalidates the iterator.
    if (!renderer->enabled()) {
        for (auto it = _turnedOffRenderers.begin(); it != _turnedOffRenderers.end(); ++it) {
            if (*it == renderer) {
                _turnedOffRenderers.erase(it);
                break;
            }
        }
    }
    renderer->SetEnabled(true);
}

// ---- battle events ----

void UnitAnimation::OnHitSpawnBullet() {
    BattleController* battle = BattleController::Get();
    if (!battle) return;
    // With the logic processor idle, the shot is made here, aimed at a point straight ahead of the
    // unit. The event below goes out in both cases.
    if (!battle->LogicProcessorIsWorking() && _weapon)
        _weapon->SpawnBullet(transform()->position() + transform()->forward() * FREE_SHOT_DISTANCE, true);
    // The payload is a Unit pointer, which is null when Awake found no unit. OnHit and
    // OnHitCollider send the same type, while OnJump sends an empty payload.
    battle->SendEvent(BattleController::Events::HitSpawnBullet, std::any(_unit.get()));
}

void UnitAnimation::OnHit() {
    if (BattleController* battle = BattleController::Get()) battle->SendEvent(BattleController::Events::Hit, std::any(_unit.get()));
}

void UnitAnimation::OnHitCollider() {
    if (BattleController* battle = BattleController::Get()) battle->SendEvent(BattleController::Events::HitCollider, std::any(_unit.get()));
}

void UnitAnimation::OnJump() {
    if (BattleController* battle = BattleController::Get()) battle->SendEvent(BattleController::Events::Jump, std::any());
}

void UnitAnimation::OnDeathCardUse() {
    BattleController* battle = BattleController::Get();
    Unit* unit = _unit.get();
    // A death card of 0 means the unit has none, and no event is sent.
    if (!battle || !unit || unit->deathCard() == 0) return;
    // The payload is the unit's id as an int32_t, not a pointer as for hits. std::any_cast needs
    // the exact type, so the cast here and the one at the receiver must agree.
    battle->SendEvent(BattleController::Events::Death, std::any(static_cast<int32_t>(unit->id())));
}

// ---- the weapon's effects ----

WeaponFxHolder* UnitAnimation::CurrentWeaponFx() const {
    // Having no weapon is an ordinary case and stays silent, while a weapon without an effect
    // holder is logged on each call. The callers treat null as nothing to do.
    Weapon* weapon = _weapon.get();
    if (!weapon) return nullptr;
    WeaponFxHolder* fx = weapon->GetWeaponFx();
    if (!fx) Log::Warning("Weapon " + weapon->name() + " doesn't contains FX");
    return fx;
}

void UnitAnimation::OnUpdateDistanceToTarget() {
    if (WeaponFxHolder* fx = CurrentWeaponFx()) fx->UpdateDistanceToTarget();
}

void UnitAnimation::OnWeaponEffect() { OnWeaponEffectByIndex(0); }

void UnitAnimation::OnWeaponEffectByIndex(int index) {
    if (WeaponFxHolder* fx = CurrentWeaponFx()) fx->PlayEffect(index, transform());
}

void UnitAnimation::ActivateWeaponByIndex(int index) {
    // An index without a weapon leaves the current one in place. After a switch, effects, weapon
    // sounds and the free shot in OnHitSpawnBullet use the new weapon.
    if (Weapon* weapon = weaponInHands(index)) _weapon = weapon;
}

void UnitAnimation::OnWeaponShotSound() {
    if (WeaponFxHolder* fx = CurrentWeaponFx()) fx->PlayShotSound();
}

void UnitAnimation::OnWeaponAdditionalSound(int index) {
    if (WeaponFxHolder* fx = CurrentWeaponFx()) fx->PlayAdditionalSound(index);
}

void UnitAnimation::OnWeaponStopAdditionalSound(int index) {
    if (WeaponFxHolder* fx = CurrentWeaponFx()) fx->StopAdditionalSound(index);
}

// ---- hiding on events ----

void UnitAnimation::OnHideObject() { TurnOffMesh(); }

void UnitAnimation::OnHideObjectWithDuration(float seconds) {
    TurnOffMesh();
    StartCoroutine(ShowAfter(seconds));
}

korv::engine::Routine UnitAnimation::ShowAfter(float seconds) {
    float elapsed = 0;
    while (elapsed < seconds) {
        // The time is added before the wait, so the frame that starts the routine counts too. For
        // 0.1 seconds at 0.04 per frame, elapsed goes 0.04, 0.08, 0.12 and the mesh returns after
        // three waits. With zero or a negative duration, the loop is skipped.
        elapsed += korv::engine::Time::deltaTime();
        co_await korv::engine::WaitForNextFrame{};
    }
    TurnOnMesh();
}

// ---- the unit's own sounds ----

namespace {
// Returns a pointer into the list, valid only until the list changes, or null for an index outside
// it. This lets the sound handlers ignore a bad index from a clip.
const std::string* SoundAt(const std::vector<std::string>& ids, int index) {
    return index >= 0 && index < static_cast<int>(ids.size()) ? &ids[static_cast<size_t>(index)] : nullptr;
}
}  // namespace

void UnitAnimation::OnPlaySound(int index) {
    const std::string* id = SoundAt(soundsId, index);
    // IsExists() is asked first because Instance() logs an error when there is no manager.
    if (id && SoundManager::IsExists()) SoundManager::Instance()->PlayOneShotSoundAtPosition(*id, transform()->position());
}

void UnitAnimation::OnPlayLoopSound(int index) {
    const std::string* id = SoundAt(soundsId, index);
    if (!id || !SoundManager::IsExists()) return;
    // The object is passed as the owner of the loop; the stop calls must pass the same one to find
    // it.
    SoundManager::Instance()->PlayLoopSoundAtPosition(gameObject(), *id, transform()->position());
    _isPlayLoopSound = true;
}

void UnitAnimation::OnStopLoopSound(int index) {
    const std::string* id = SoundAt(soundsId, index);
    // The flag stays set, as loops started with other indices may still be playing; StopLoopSounds
    // clears it.
    if (id && SoundManager::IsExists()) SoundManager::Instance()->StopLoopSound(gameObject(), *id);
}

// Without a manager the singleton's look-up logs its error and nothing plays.
void UnitAnimation::OnDeathSound() {
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayOneShotSoundAtPosition(onDeathSoundId, transform()->position());
}

void UnitAnimation::OnDestroy() { StopLoopSounds(); }

void UnitAnimation::StopLoopSounds() {
    // The manager may be gone before this object when a scene closes, so it is checked here as
    // well. The flag spares units that never started a loop the call.
    if (!_isPlayLoopSound || !SoundManager::IsExists()) return;
    SoundManager::Instance()->StopAllLoopSounds(gameObject());
    _isPlayLoopSound = false;
}
