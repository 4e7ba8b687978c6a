#pragma once
// A unit animation for the playback tests: it plays nothing, answers from
// flags the test sets (an attack runs until the test ends it) and counts the
// clips it was asked for.

#include "engine/ComponentType.h"
#include "presentation/animation/UnitAnimation.h"

namespace logic_test {

class ScriptedAnimation : public UnitAnimation {
public:
    // Templates holding one are copied by the scene's component records.
    static void Register() {
        korv::engine::ComponentTypes::Register<ScriptedAnimation>("LogicTestScriptedAnimation").Base<UnitAnimation>();
    }
    void SetWeapon(Weapon*, Weapon*) override {}
    void SetDamageWeapon(Weapon* weapon) override { damageWeaponSet = weapon != nullptr; }
    void SetDamageSide(Unit*) override {}
    korv::engine::Animator* GetAnimator() const override { return nullptr; }
    AnimatorEvents* GetEvents() const override { return nullptr; }
    void Walk(bool) override {}
    bool IsWalk() override { return false; }
    void Jump() override {}
    bool IsJump() override { return false; }
    void Turn(TurnType) override {}
    void EndTurn() override {}
    void Attack() override {
        ++attacks;
        attacking = true;
    }
    bool IsAttack() override { return attacking; }
    void SetAttackAngle(float angle) override { attackAngle = angle; }
    void TakeDamage() override {
        ++takeDamages;
        if (GetXRay()) ++xRayTakeDamages;
    }
    bool IsTakeDamage() override { return takingDamage; }
    void Death() override { ++deaths; }
    bool IsDeath() override { return false; }
    bool IsAfterDeath() override { return false; }
    void Spawn() override {
        ++spawns;
        spawning = true;
    }
    bool IsSpawn() override { return spawning; }
    bool HasAnimationController() const override { return false; }

    bool attacking = false;
    bool takingDamage = false;
    bool spawning = false;
    bool damageWeaponSet = false;
    float attackAngle = 0;
    int attacks = 0;
    int takeDamages = 0;
    int xRayTakeDamages = 0;
    int deaths = 0;
    int spawns = 0;
};

}  // namespace logic_test
