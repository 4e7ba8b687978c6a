#pragma once
// The unit-view part of the client's helpers: a unit's facing from its yaw,
// the side a blow comes from, attack angles, aim points and shot directions,
// the object under the pointer, and the accessories that show the account's
// upgrades on a model. A unit's
// hit point and chest point come with its animation; until then aim points
// start from its position, raised to its weapon's muzzle.

#include <cstdint>

#include "battle/units/Unit.h"
#include "data/tables/UpgradeData.h"
#include "shell/UtilitesScene.h"

namespace KorvaneServer::GameData {
class AccountData;
}
namespace korv::engine {
class Camera;
}

class UtilitesUnits : public UtilitesScene {
public:
    // From the yaw of the unit's rotation: yaw + 45 (360 subtracted while above
    // 360, so 315 gives 360): below 90 Up, below 180 Right, below 270 Down, else
    // Left; Up for a missing unit.
    static Direction GetDirection(const Unit* unit);
    // From the two units' facings: 2 the same facing (from behind), 0 opposite,
    // 3 the damager one step clockwise of the target, 1 one step counter-clockwise; 0 for a missing unit.
    static int32_t GetDamageSide(const Unit* damager, const Unit* target);
    // The elevation in degrees from the attacker to the target; 0 for a missing
    // unit, not a number for two units at one point.
    static float GetAttackAngle(const Unit* attacker, const Unit* target);
    // The point to aim at: the target's position raised by the height of the
    // attacker's weapon muzzle above the attacker (its position without a
    // weapon in use); zero for a missing unit.
    static Vector3 GetHitPointPosition(const Unit* attacker, const Unit* target);
    // The same for that weapon of the attacker (none: the target's position).
    static Vector3 GetHitPointPosition(const Unit* attacker, const Weapon* weapon, const Unit* target);
    // From the aim point to the shot's origin: the effect point of the weapon
    // in use, else its holder's muzzle, else the attacker's position; zero for a missing unit.
    static Vector3 GetTargetDirection(const Unit* attacker, const Unit* target);
    // On the model's accessories: all removed, then (with an account) the
    // visual bonus of every upgrade the account owns for the target type, in
    // the account's order, then the veteran mark by the unit's side. Nothing
    // without an accessories component.
    // The object whose collider (on a layer of the mask) the battle input's pointer is over: a ray
    // from the camera through the pointer, of unlimited length; none without a camera or an input manager.
    static GameObject* GetGameObjectUnderCursor(const korv::engine::Camera* camera, int layerMask);
    static void UpdateUnitsVisualUpgrades(const KorvaneServer::GameData::AccountData* account, GameObject* model,
                                          KorvaneServer::GameData::UpgradeData::TargetType targetType, const Unit* unit);
};
