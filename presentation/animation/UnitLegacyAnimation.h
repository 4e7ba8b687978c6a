#pragma once
// The clip-driven unit animation: each operation plays, stops or tests one
// named clip of the model's clip player. Without the player, or for an empty
// clip name, playing does nothing and testing answers false; the death clip
// not playing counts as lying dead (also before any death). It has no jump,
// no spawn and no damage side.

#include <string>

#include "engine/animation/Animation.h"
#include "presentation/animation/UnitAnimation.h"

class UnitLegacyAnimation : public UnitAnimation {
public:
    static constexpr const char* TYPE_NAME = "UnitLegacyAnimation";

    // Clip names, set per template (no operation plays the idle clip).
    std::string walkAnimation;
    std::string turnAnimation;
    std::string idleAnimation;
    std::string attackAnimation;
    std::string takeDamageAnimation;
    std::string deathAnimation;

    static void RegisterType();

    // The base creation, the model's clip player, then the effect pools.
    void Awake() override;
    void SetWeapon(Weapon* weapon, Weapon* secondaryWeapon) override;
    void SetDamageWeapon(Weapon* weapon) override { _damageWeapon = weapon; }
    // Only the damager's position; the side stays 0.
    void SetDamageSide(Unit* damager) override;
    korv::engine::Animator* GetAnimator() const override { return nullptr; }
    AnimatorEvents* GetEvents() const override { return nullptr; }
    void Walk(bool val) override;
    bool IsWalk() override { return IsPlaying(walkAnimation); }
    void Jump() override {}
    bool IsJump() override { return false; }
    // The turn clip, whatever the type.
    void Turn(TurnType turn) override;
    void EndTurn() override {}
    void Attack() override { Play(attackAnimation); }
    bool IsAttack() override { return IsPlaying(attackAnimation); }
    void TakeDamage() override { Play(takeDamageAnimation); }
    bool IsTakeDamage() override { return IsPlaying(takeDamageAnimation); }
    void Death() override;
    bool IsDeath() override { return IsPlaying(deathAnimation); }
    bool IsAfterDeath() override { return !IsPlaying(deathAnimation); }
    void Spawn() override {}
    bool IsSpawn() override { return false; }
    bool HasAnimationController() const override { return _animationController.get() != nullptr; }

    korv::engine::Animation* animationController() const { return _animationController.get(); }

private:
    void Play(const std::string& clip);
    bool IsPlaying(const std::string& clip) const;

    korv::engine::Ref<korv::engine::Animation> _animationController;
};
