#pragma once
// The animator-driven unit animation, the variant of every normal unit. The
// operations become writes of the model animator's parameters: bools that act
// as one-shot requests, ints for the weapon, damage and idle kinds, floats for
// health and aim. The state questions read the tags of the current and next
// animator states, with the request bools as a fallback while the animator has
// not reacted yet. Each frame it clears every request the animator has taken,
// watches take damage and death with one-second watchdogs, holds the aim
// switch until the attack is nearly over and feeds the idle animations a
// random number. At its start step it makes the model's animation-event runner.

#include <cstdint>

#include "engine/Routine.h"
#include "presentation/animation/UnitAnimation.h"

namespace korv::engine {
class Animator;
struct AnimatorStateInfo;
}  // namespace korv::engine

class UnitMecanimAnimation : public UnitAnimation {
public:
    using Animator = korv::engine::Animator;

    static constexpr const char* TYPE_NAME = "UnitMecanimAnimation";
    // Seconds.
    static constexpr float RND_UPDATE_TIME = 1.0f;
    static constexpr float DELAY_UPDATE_TIME = 5.0f;
    static constexpr float TAKE_DAMAGE_ANIM_WAIT_TIME = 1.0f;
    static constexpr float DEATH_ANIM_WAIT_TIME = 1.0f;
    // The aim switch is held until the attack has run this share of its length.
    static constexpr float AIM_SWITCH_END = 0.9f;
    // The take-damage "DamageType" of a hit without weapon.
    static constexpr int DEFAULT_DAMAGE_TYPE = 1;

    // ---- set on the template, after those of the base ----
    // Remaining quiet time before the idle random is rolled again.
    float delayUpdateRndTimer = 0;
    // The template of the model's animation-event runner; its instance after the start step.
    PrefabLink<AnimatorEvents> eventsPrefab;
    // The animator uses the parameter set; false skips the weapon pose and the per-frame bookkeeping.
    bool useParams = true;
    bool isSupportTakeDamageAnim = true;

    static void RegisterType();

    // ---- creation and the frame ----
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    // The after-frame step, once the animator has advanced.
    void LateUpdate() override;

    // ---- the operations ----
    void SetWeapon(Weapon* weapon, Weapon* secondaryWeapon) override;
    void SetDamageWeapon(Weapon* weapon) override;
    void SetDamageSide(Unit* damager) override;
    void SetHealthPercent(float healthPercent) override;
    void UpdateHealthPercent() override;
    Animator* GetAnimator() const override;
    AnimatorEvents* GetEvents() const override;
    void Walk(bool val) override;
    bool IsWalk() override;
    void Jump() override;
    bool IsJump() override;
    void Turn(TurnType turn) override;
    void EndTurn() override;
    void Attack() override;
    bool IsAttack() override;
    void SetAttackAngle(float angle) override;
    void TakeDamage() override;
    bool IsTakeDamage() override;
    void Death() override;
    bool IsDeath() override;
    bool IsAfterDeath() override;
    void Spawn() override;
    bool IsSpawn() override;
    void SetXRay(bool val) override;
    // Logs "Can't find animationController: " + the object's name at every call without one.
    bool HasAnimationController() const override;
    int32_t GetDamageSide() const override;
    // Revival: every request cleared, then "Revive" and "Idle".
    void Reset() override;

    void SetUnit(Unit* unit) { _unit = unit; }
    bool IsIdle();
    // Waits 0.1 s, then the weapon pose for the current weapon alone, with idle restart.
    korv::engine::Routine SetWeaponMecanimDelayed();

    // ---- read by tests and tools ----
    float timer() const { return _timer; }
    float takeDamageAnimationTimer() const { return _takeDamageAnimationTimer; }
    float deathAnimationTimer() const { return _deathAnimationTimer; }
    bool deathAnimationMustBeChecked() const { return _deathAnimationMustBeChecked; }

private:
    // The weapon pose (only with useParams): weapon and idle kinds, with or without idle restart.
    void ApplyWeaponPose(Weapon* weapon, Weapon* secondaryWeapon, bool idleRestart);
    // "Random" back to 0 and the quiet time restarted.
    void RestartRandomDelay();
    // Sets a request bool and restarts the quiet time.
    void PlayBooledAnim(int32_t id);
    void ClearRequests();
    // The start step's runner: an instance of the template, bound to the animator and the unit.
    void StartEventsRunner();
    void TakeDamageReset();
    // A tag on the current or next state of a layer (false for a layer the animator lacks).
    bool LayerHasTag(int layer, int32_t tag) const;
    bool ReachedTakeDamage() const;
    bool Requested(int32_t id) const;
    float AttackTime() const;

    korv::engine::Ref<Animator> _animationController;
    int32_t _paramWalk = 0;
    int32_t _paramAttack = 0;
    int32_t _paramTakeDamage = 0;
    int32_t _paramDeath = 0;
    int32_t _paramWeaponType = 0;
    int32_t _paramDamageWeaponType = 0;
    int32_t _paramTurnRight = 0;
    int32_t _paramTurnLeft = 0;
    int32_t _paramTurnBack = 0;
    int32_t _paramJump = 0;
    int32_t _paramDamageSide = 0;
    int32_t _paramRandom = 0;
    int32_t _paramAim = 0;
    int32_t _paramAimSwitch = 0;
    int32_t _paramRevive = 0;
    int32_t _paramSpawn = 0;
    int32_t _paramHealth = 0;
    int32_t _paramPrevHealth = 0;
    int32_t _paramXray = 0;
    int32_t _paramIdle = 0;
    int32_t _paramIdleType = 0;
    int32_t _paramDamageType = 0;
    int32_t _stateAttack = 0;
    int32_t _stateTakeDamage = 0;
    int32_t _stateDeath = 0;
    int32_t _stateAfterDeath = 0;
    int32_t _stateWalk = 0;
    int32_t _stateJump = 0;
    int32_t _stateIdle = 0;
    int32_t _stateSpawn = 0;
    int32_t _stateXRay = 0;
    float _timer = 0;
    float _takeDamageAnimationTimer = 0;
    float _deathAnimationTimer = 0;
    bool _internalCheckStates = false;
    bool _needCheckAimSwitch = false;
    bool _deathAnimationMustBeChecked = false;
};
