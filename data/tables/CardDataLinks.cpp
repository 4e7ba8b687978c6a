// The card queries that read the rows a card links to: its weapon (through
// the weapon's ammunition) and the unit a spawn card creates.

#include <string>

#include "core/Exceptions.h"
#include "data/tables/AmmoDB.h"
#include "data/tables/CardData.h"
#include "data/tables/Constants.h"
#include "data/tables/UnitsDB.h"
#include "data/tables/WeaponsDB.h"

namespace KorvaneServer::GameData {

KorvaneServer::ServerUnitEnums::UnitType CardData::GetSpawnUnitType() const {
    const int32_t unitId = GetSpawnUnitDataId();
    // Id 0 means that the card spawns nothing. It has to be answered before the lookup, where a
    // missing unit is an error.
    if (unitId == 0) return KorvaneServer::ServerUnitEnums::UnitType::None;
    const UnitData* unit = UnitsDB::Get(unitId);
    if (!unit)
        throw korv::KeyNotFoundException("Card " + ToString() + " spawns unit " + std::to_string(unitId) +
                                         ", which is not in the units table");
    return unit->type;
}

// This query and the three after it are false for a card that spawns nothing, but they throw, as
// GetSpawnUnitType does, when the unit id is not in the table.
bool CardData::IsSpawnCompanion() const { return GetSpawnUnitType() == KorvaneServer::ServerUnitEnums::UnitType::Pet; }
bool CardData::IsSpawnTurret() const { return GetSpawnUnitType() == KorvaneServer::ServerUnitEnums::UnitType::Turret; }
bool CardData::IsThrowGrenade() const { return GetSpawnUnitType() == KorvaneServer::ServerUnitEnums::UnitType::Grenade; }
bool CardData::IsMinePlanting() const { return GetSpawnUnitType() == KorvaneServer::ServerUnitEnums::UnitType::Mine; }

// Depends on the pointer set by CardsDB::Link; with a null weapon the answer is None.
WeaponData::AttackRange CardData::GetAttackRange() const {
    return weapon ? weapon->attackRange : WeaponData::AttackRange::None;
}

// Returns -1 when there is no weapon or no row for its ammunition, which keeps that case apart
// from a real 0 percent.
int32_t CardData::GetMissDamagePercent() const {
    const AmmoData* ammo = weapon ? AmmoDB::TryGet(weapon->ammoType) : nullptr;
    return ammo ? ammo->missDamagePercent : -1;
}

bool CardData::IsAssault() const { return weapon && weapon->id == Constants::ASSAULT_WEAPON_ID; }

}  // namespace KorvaneServer::GameData
