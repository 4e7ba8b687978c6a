/*
 * Replaces the weapon a unit shows and plays its attack on request. Each change first clears the
 * previous instance and hides the holder's weapons, then builds, attaches and announces the new
 * one.
 */
#include "battle/weapons/WeaponAnimationPlayer.h"

#include "battle/units/Unit.h"
#include "battle/weapons/Weapon.h"
#include "battle/weapons/WeaponHolder.h"
#include "engine/ComponentType.h"
#include "engine/World.h"
#include "presentation/animation/UnitAnimation.h"
#include "shell/UtilitesScene.h"

void WeaponAnimationPlayer::RegisterType() {
    korv::engine::ComponentTypes::Register<WeaponAnimationPlayer>(TYPE_NAME)
        .Field("unit", &WeaponAnimationPlayer::unit)
        .Message("Attack", &WeaponAnimationPlayer::Attack);
}

void WeaponAnimationPlayer::SetWeaponAsCurrent(const Weapon* weapon) {
    if (!unit) return;
    UnitAnimation* animation = unit->GetAnimation();
    WeaponHolder* holder = unit->GetWeaponHolder();
    if (!animation || !holder) return;
    if (Weapon* previous = _weaponInstance.get()) gameObject()->world().DestroyImmediate(previous->gameObject());
    // Cleared before the exits below, so Attack does nothing when no new instance follows.
    _weaponInstance = nullptr;
    animation->SetWeapon(nullptr, nullptr);
    holder->SetWeaponsVisible(false);
    // Null serves to remove the weapon; the holder's own weapons stay hidden.
    if (!weapon) return;
    // The right hand also serves every attach type the switch does not name.
    int slot = WeaponHolder::RIGHT;
    switch (weapon->attachType) {
        case Weapon::AttachType::Left: slot = WeaponHolder::LEFT; break;
        case Weapon::AttachType::Back: slot = WeaponHolder::BACK; break;
        case Weapon::AttachType::Root: slot = WeaponHolder::ROOT; break;
        default: break;
    }
    korv::engine::Transform* node = holder->GetBone(slot);
    if (!node) return;
    Weapon* instance = gameObject()->world().Instantiate(weapon);
    UtilitesScene::ParentTo(instance->gameObject(), node);
    // Only hands may mirror the model; on the back or root the instance keeps its scale.
    if (slot == WeaponHolder::LEFT || slot == WeaponHolder::RIGHT) instance->AttachedToHand(slot == WeaponHolder::LEFT);
    _weaponInstance = instance;
    // Comes last, so the animation receives an instance that is already attached and scaled.
    animation->SetWeapon(instance, nullptr);
}

void WeaponAnimationPlayer::Attack() {
    if (!unit || !_weaponInstance) return;
    if (UnitAnimation* animation = unit->GetAnimation()) animation->Attack();
}
