#pragma once
// Puts one weapon into a unit's hand for an animation-only show (scene
// wiring calls it): every slot weapon of the unit's holder is hidden and a
// new instance of the weapon hangs at the node its attach type names.

#include "engine/Component.h"
#include "engine/GameObject.h"

class Unit;
class Weapon;

class WeaponAnimationPlayer : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "WeaponAnimationPlayer";

    korv::engine::Ref<Unit> unit;

    static void RegisterType();

    // Nothing without a unit, its animation or its weapon holder; the instance
    // made before is destroyed at once. The animation holds the new instance.
    void SetWeaponAsCurrent(const Weapon* weapon);
    // The unit's attack animation, while an instance is held.
    void Attack();
    Weapon* weaponInstance() const { return _weaponInstance.get(); }

private:
    korv::engine::Ref<Weapon> _weaponInstance;
};
