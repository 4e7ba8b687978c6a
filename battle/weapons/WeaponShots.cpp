/*
 * Fires one shot from a unit's weapon at another unit and passes back the value SpawnBullet
 * returns.
 */
#include "battle/weapons/WeaponShots.h"

#include "battle/units/Unit.h"
#include "battle/units/UtilitesUnits.h"
#include "battle/weapons/Weapon.h"
#include "battle/weapons/WeaponHolder.h"

float WeaponShots::FireAt(const Unit* shooter, const Unit* target) {
    if (!shooter || !target) return 0;
    Weapon* weapon = shooter->GetWeapon(true);
    if (const WeaponHolder* holder = shooter->GetWeaponHolder(); holder && !weapon) {
        // The right hand is tried first; the loop then takes the lowest filled slot and does not
        // run if that succeeded.
        weapon = holder->GetWeapon(WeaponHolder::RIGHT);
        for (int slot = 0; !weapon && slot < WeaponHolder::MAX_WEAPONS; ++slot) weapon = holder->GetWeapon(slot);
    }
    if (!weapon) return 0;
    return weapon->SpawnBullet(UtilitesUnits::GetHitPointPosition(shooter, weapon, target), false);
}
