#pragma once
// One shot of a unit's weapon at another unit, outside the card-use playback
// (the scripted shows of the tools fire this way): the weapon in use, else the
// right hand's, else the first slot's, fires at the target's aim point.

class Unit;

struct WeaponShots {
    // The flight time, 0 when nothing was fired (no unit, holder, weapon or projectile).
    static float FireAt(const Unit* shooter, const Unit* target);
};
