/*
 * Describes a weapon row to the class-info system, tying each field to its member name, a number
 * and a second name (ammoType goes by "ammo"); the function-local static builds this once, on
 * first use.
 */
#include "data/tables/WeaponsDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& WeaponData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<WeaponData, AbstractData>("WeaponData", "KorvaneServer.GameData.WeaponData")
            .Field<&WeaponData::ammoType>("ammoType", 1, "ammo")
            .Field<&WeaponData::attacks>("attacks", 2, "attacks")
            .Field<&WeaponData::attackRange>("attackRange", 3, "attack_range")
            .Field<&WeaponData::damageType>("damageType", 4, "damage_type")
            .Field<&WeaponData::tags>("tags", 5, "tags")
            .Build();
    return info;
}

}  // namespace KorvaneServer::GameData
