/*
 * Drives a model through named clips: each request goes straight to the clip player and each
 * question asks whether that clip is playing. No request is stored, so a state ends when its clip
 * does. Awake has to find the player on the mesh object first; until then the operations do
 * nothing.
 */
#include "presentation/animation/UnitLegacyAnimation.h"

#include "battle/units/Unit.h"
#include "battle/weapons/Weapon.h"
#include "engine/ComponentType.h"

void UnitLegacyAnimation::RegisterType() {
    korv::engine::ComponentTypes::Register<UnitLegacyAnimation>(TYPE_NAME)
        .Base<UnitAnimation>()
        .Field("walkAnimation", &UnitLegacyAnimation::walkAnimation)
        .Field("turnAnimation", &UnitLegacyAnimation::turnAnimation)
        .Field("idleAnimation", &UnitLegacyAnimation::idleAnimation)
        .Field("attackAnimation", &UnitLegacyAnimation::attackAnimation)
        .Field("takeDamageAnimation", &UnitLegacyAnimation::takeDamageAnimation)
        .Field("deathAnimation", &UnitLegacyAnimation::deathAnimation);
}

void UnitLegacyAnimation::Awake() {
    UnitAnimation::Awake();
    // Without a mesh, or a clip player on it, the reference stays empty and HasAnimationController
    // answers false.
    if (mesh) _animationController = mesh->GetComponent<korv::engine::Animation>();
    CreateEffectPools();
}

void UnitLegacyAnimation::SetWeapon(Weapon* weapon, Weapon* secondaryWeapon) {
    (void)secondaryWeapon;
    _weapon = weapon;
}

void UnitLegacyAnimation::SetDamageSide(Unit* damager) {
    // A null damager leaves the last recorded position in place.
    if (damager) _damagerPosition = damager->transform()->position();
}

void UnitLegacyAnimation::Walk(bool val) {
    korv::engine::Animation* clips = _animationController.get();
    if (!clips || walkAnimation.empty()) return;
    if (val)
        clips->Play(walkAnimation);
    else
        clips->Stop(walkAnimation);
}

void UnitLegacyAnimation::Turn(TurnType turn) {
    (void)turn;
    Play(turnAnimation);
}

void UnitLegacyAnimation::Death() {
    Play(deathAnimation);
    // The base part runs after the clip has been started and, without a clip player, supplies the
    // death effect instead.
    UnitAnimation::Death();
}

void UnitLegacyAnimation::Play(const std::string& clip) {
    if (korv::engine::Animation* clips = _animationController.get(); clips && !clip.empty()) clips->Play(clip);
}

bool UnitLegacyAnimation::IsPlaying(const std::string& clip) const {
    korv::engine::Animation* clips = _animationController.get();
    return clips && !clip.empty() && clips->IsPlaying(clip);
}
