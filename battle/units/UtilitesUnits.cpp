/*
 * Answers geometric questions about pairs of units and dresses models with upgrade accessories.
 * The class keeps no state: each call works from the current transforms, weapons and account it is
 * given. Facing is first reduced to four directions, and the side of a blow is worked out from
 * those, while aim points and shot directions use the exact positions.
 */
#include "battle/units/UtilitesUnits.h"

#include <cmath>
#include <limits>

#include "account/AccountData.h"
#include "battle/input/InputManager.h"
#include "battle/units/UnitAccessories.h"
#include "battle/weapons/Weapon.h"
#include "battle/weapons/WeaponFxHolder.h"
#include "data/tables/UpgradesDB.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

using KorvaneServer::GameData::UpgradeData;

UtilitesUnits::Direction UtilitesUnits::GetDirection(const Unit* unit) {
    if (!unit) return Direction::Up;
    // Adding 45 centres each quarter on its direction: a yaw of 350 becomes 395, then 35, which is
    // Up, and a yaw of 90 becomes 135, which is Right.
    float y = unit->transform()->eulerAngles().y + 45;
    while (y > 360) y -= 360;
    if (y < 90) return Direction::Up;
    if (y < 180) return Direction::Right;
    if (y < 270) return Direction::Down;
    return Direction::Left;
}

int32_t UtilitesUnits::GetDamageSide(const Unit* damager, const Unit* target) {
    if (!damager || !target) return 0;
    // Both facings become clockwise step numbers, and modulo 4 closes the circle: a target at 3
    // and a damager at 0 are one step apart, which gives 3.
    const int32_t t = ConvertDirectionToClockwise(target->GetDirection());
    const int32_t d = ConvertDirectionToClockwise(damager->GetDirection());
    if (t == d) return 2;
    if ((t + 2) % 4 == d) return 0;
    if ((t + 1) % 4 == d) return 3;
    return 1;
}

float UtilitesUnits::GetAttackAngle(const Unit* attacker, const Unit* target) {
    if (!attacker || !target) return 0;
    const Vector3 from = attacker->transform()->position(), to = target->transform()->position();
    // Height over straight distance is the sine of the angle: 1 up over a distance of 2 gives 30
    // degrees. A lower target gives a negative angle.
    return std::asin((to.y - from.y) / (to - from).magnitude()) * 57.29578f;
}

Unit::Vector3 UtilitesUnits::GetHitPointPosition(const Unit* attacker, const Unit* target) {
    // The attacker is tested here because its weapon is read before the other overload can check
    // for null.
    return GetHitPointPosition(attacker, attacker ? attacker->GetWeapon(false) : nullptr, target);
}

Unit::Vector3 UtilitesUnits::GetHitPointPosition(const Unit* attacker, const Weapon* weapon, const Unit* target) {
    if (!attacker || !target) return Vector3::zero();
    Vector3 point = target->transform()->position();
    // Only the muzzle's height above its own unit counts, so ground level does not matter: a
    // muzzle at 1.5 on an attacker at 0.2 raises a target at 1 to 2.3.
    if (weapon) point.y += weapon->GetSpawnBulletPoint()->position().y - attacker->transform()->position().y;
    return point;
}

Unit::Vector3 UtilitesUnits::GetTargetDirection(const Unit* attacker, const Unit* target) {
    if (!attacker || !target) return Vector3::zero();
    Vector3 from = attacker->transform()->position();
    const Weapon* weapon = attacker->GetWeapon(false);
    if (const WeaponFxHolder* fx = weapon ? weapon->GetWeaponFx() : nullptr) {
        if (fx->effectPoint) from = fx->effectPoint->position();
        else if (fx->point) from = fx->point->position();
    }
    // The vector points back from the target toward the shooter and keeps its full length.
    return from - target->transform()->position();
}

korv::engine::GameObject* UtilitesUnits::GetGameObjectUnderCursor(const korv::engine::Camera* camera, int layerMask) {
    if (!camera || !InputManager::IsExists()) return nullptr;
    const korv::engine::Vector2 pointer = InputManager::Instance()->GetPosition();
    const korv::engine::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0});
    korv::engine::RaycastHit hit;
    if (!korv::engine::Physics::Raycast(ray, hit, std::numeric_limits<float>::infinity(), layerMask) || !hit.collider) return nullptr;
    return hit.collider->gameObject();
}

void UtilitesUnits::UpdateUnitsVisualUpgrades(const KorvaneServer::GameData::AccountData* account, GameObject* model,
                                              UpgradeData::TargetType targetType, const Unit* unit) {
    UnitAccessories* accessories = model ? model->GetComponent<UnitAccessories>() : nullptr;
    if (!accessories) return;
    // Old accessories go before the account is checked, so a model without an account ends up
    // bare, without the veteran mark too.
    accessories->RemoveAllAccessories();
    if (!account) return;
    for (int32_t upgradeId : account->upgrades) {
        const UpgradeData* upgrade = KorvaneServer::GameData::UpgradesDB::TryGet(upgradeId);
        // Unknown upgrade ids are skipped, and a visual bonus of -1 means the upgrade has nothing
        // to show.
        if (upgrade && upgrade->targetType == targetType && upgrade->visualBonus != -1)
            accessories->EquipAccessory(static_cast<UnitAccessories::Type>(upgrade->visualBonus));
    }
    // A missing unit counts as not an enemy.
    accessories->EquipVeteransAccessory(unit && unit->IsEnemy());
}
