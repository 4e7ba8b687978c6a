#include "battle/weapons/WeaponAnimationPlayer.h"

#include "battle/units/Unit.h"
#include "battle/weapons/Weapon.h"
#include "battle/weapons/WeaponHolder.h"
#include "engine/ComponentType.h"
#include "engine/World.h"
#include "shell/UtilitesScene.h"

void WeaponAnimationPlayer::RegisterType() {
    korv::engine::ComponentTypes::Register<WeaponAnimationPlayer>(TYPE_NAME).Field("unit", &WeaponAnimationPlayer::unit);
}

// The hand-offs to the unit's animation (clearing its weapon, taking the new
// one) and the animation's own check come with the unit animation.
void WeaponAnimationPlayer::SetWeaponAsCurrent(const Weapon* weapon) {
    if (!unit) return;
    WeaponHolder* holder = unit->GetWeaponHolder();
    if (!holder) return;
    if (Weapon* previous = _weaponInstance.get()) gameObject()->world().DestroyImmediate(previous->gameObject());
    _weaponInstance = nullptr;
    holder->SetWeaponsVisible(false);
    if (!weapon) return;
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
    if (slot == WeaponHolder::LEFT || slot == WeaponHolder::RIGHT) instance->AttachedToHand(slot == WeaponHolder::LEFT);
    _weaponInstance = instance;
}
