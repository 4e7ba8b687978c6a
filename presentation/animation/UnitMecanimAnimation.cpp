/*
 * Drives a model through its animator: operations raise boolean parameters as requests, and the
 * per-frame steps lower most of them once the state they ask for is reached. States are recognised
 * by tag, on the current state or the one being blended in. Between frames a pending request
 * already counts as its state for several questions, so a caller that polls right after asking
 * gets true. Awake must run first, since it finds the animator and fills in the parameter ids that
 * everything else uses. With useParams off, the per-frame steps and the weapon pose do nothing.
 */
#include "presentation/animation/UnitMecanimAnimation.h"

#include "battle/units/Unit.h"
#include "battle/units/UtilitesUnits.h"
#include "battle/weapons/Weapon.h"
#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/maths/Random.h"
#include "presentation/animation/AnimatorEvents.h"
#include "shell/UtilitesScene.h"

using korv::engine::Animator;

namespace {
int32_t Hash(const char* name) { return Animator::StringToHash(name); }
}  // namespace

void UnitMecanimAnimation::RegisterType() {
    korv::engine::ComponentTypes::Register<UnitMecanimAnimation>(TYPE_NAME)
        .Base<UnitAnimation>()
        .Field("delayUpdateRndTimer", &UnitMecanimAnimation::delayUpdateRndTimer)
        .Field("eventsPrefab", &UnitMecanimAnimation::eventsPrefab)
        .Field("useParams", &UnitMecanimAnimation::useParams)
        .Field("isSupportTakeDamageAnim", &UnitMecanimAnimation::isSupportTakeDamageAnim);
}

// ---- creation ----

void UnitMecanimAnimation::Awake() {
    UnitAnimation::Awake();
    if (mesh) _animationController = mesh->GetComponent<Animator>();
    // The ids with the prefix _param address animator parameters, and those with _state are
    // compared with state tags. The two names need not match: the Walk parameter leads to states
    // tagged Run.
    _paramWalk = Hash("Walk");
    _paramAttack = Hash("Attack");
    _paramTakeDamage = Hash("TakeDamage");
    _paramDeath = Hash("Death");
    _paramWeaponType = Hash("WeaponType");
    _paramDamageWeaponType = Hash("FoeWeaponType");
    _paramTurnRight = Hash("TurnRight");
    _paramTurnLeft = Hash("TurnLeft");
    _paramTurnBack = Hash("TurnBack");
    _paramJump = Hash("Jump");
    _paramDamageSide = Hash("DamageSide");
    _paramRandom = Hash("Random");
    _paramAim = Hash("Aim");
    _paramAimSwitch = Hash("AimSwitch");
    _paramRevive = Hash("Revive");
    _paramSpawn = Hash("Spawn");
    _paramHealth = Hash("Health");
    _paramPrevHealth = Hash("PrevHealth");
    _paramXray = Hash("Xray");
    _paramIdle = Hash("Idle");
    _paramIdleType = Hash("IdleType");
    _paramDamageType = Hash("DamageType");
    _stateAttack = Hash("Attack");
    _stateTakeDamage = Hash("TakeDamage");
    _stateDeath = Hash("Death");
    _stateAfterDeath = Hash("AfterDeath");
    _stateWalk = Hash("Run");
    _stateJump = Hash("Jump");
    _stateIdle = Hash("Idle");
    _stateSpawn = Hash("Spawn");
    _stateXRay = Hash("XRay");
    // The ids above must be filled in before this point. The turn flags are lowered separately
    // because ClearRequests leaves them out.
    if (Animator* animator = _animationController.get(); animator && useParams) {
        ClearRequests();
        animator->SetInteger(_paramWeaponType, 0);
        animator->SetInteger(_paramDamageWeaponType, 0);
        animator->SetBool(_paramTurnRight, false);
        animator->SetBool(_paramTurnLeft, false);
        animator->SetBool(_paramTurnBack, false);
        animator->SetInteger(Hash("UnitType"), static_cast<int>(unitType));
    }
    // A random start keeps units created together from drawing their random numbers in the same
    // frame.
    _timer = korv::engine::Random::Range(0.0f, 1.0f);
    CreateEffectPools();
}

void UnitMecanimAnimation::Start() {
    Animator* animator = _animationController.get();
    StartEventsRunner();
    // A spawn requested before Start has already set the pose. Restarting idle here would compete
    // with it.
    if (animator && !animator->GetBool(_paramSpawn)) ApplyWeaponPose(_weapon.get(), nullptr, true);
    if (animator && randomizeAnimationOnStart) {
        const bool spawning = animator->GetBool(_paramSpawn);
        // The phase is a normalised time. On a looping state 3.7 means 70 percent into a cycle, so
        // units standing together fall out of step; a spawn starts near its beginning so that it
        // still plays almost whole.
        const float phase =
            spawning ? korv::engine::Random::Range(0.01f, 0.2f) : korv::engine::Random::Range(0.0f, 10.0f);
        animator->Play(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, phase);
    }
}

void UnitMecanimAnimation::StartEventsRunner() {
    Animator* animator = _animationController.get();
    AnimatorEvents* prefab = eventsPrefab.get();
    if (!animator || !prefab) return;
    AnimatorEvents* runner = gameObject()->world().Instantiate(prefab);
    // The field now refers to the running copy instead of the template, so GetEvents returns the
    // live runner from here on. Calling this again would copy that runner.
    eventsPrefab = runner;
    runner->SetAnimator(animator);
    runner->SetTarget(transform());
    runner->transform()->SetParent(transform(), false);
}

void UnitMecanimAnimation::OnEnable() {
    Animator* animator = _animationController.get();
    if (animator && !animator->GetBool(_paramSpawn)) ApplyWeaponPose(_weapon.get(), nullptr, true);
}

// The caller must have checked the animator. Turn flags are not touched here; EndTurn lowers them.
void UnitMecanimAnimation::ClearRequests() {
    Animator* animator = _animationController.get();
    for (int32_t id : {_paramWalk, _paramAttack, _paramTakeDamage, _paramDeath, _paramJump, _paramRevive, _paramSpawn,
                       _paramXray, _paramIdle, _paramAimSwitch})
        animator->SetBool(id, false);
}

// ---- helpers ----

Animator* UnitMecanimAnimation::GetAnimator() const { return _animationController.get(); }

AnimatorEvents* UnitMecanimAnimation::GetEvents() const { return eventsPrefab.get(); }

bool UnitMecanimAnimation::HasAnimationController() const {
    // A failed check logs an error each time. Methods that may quietly run without an animator,
    // such as EndTurn and UpdateHealthPercent, test the reference themselves.
    if (_animationController) return true;
    Log::Error("Can't find animationController: " + name());
    return false;
}

// Puts Random back to 0 and pushes the next draw away, so that a random variation does not cut in
// right after a request or a state change.
void UnitMecanimAnimation::RestartRandomDelay() {
    delayUpdateRndTimer = DELAY_UPDATE_TIME;
    if (Animator* animator = _animationController.get()) animator->SetInteger(_paramRandom, 0);
}

void UnitMecanimAnimation::PlayBooledAnim(int32_t id) {
    Animator* animator = _animationController.get();
    if (!animator) return;
    animator->SetBool(id, true);
    RestartRandomDelay();
}

// During a blend both the old and the new state count. A layer the model lacks answers false, so
// callers can ask about layer 1 on a model with a single layer.
bool UnitMecanimAnimation::LayerHasTag(int layer, int32_t tag) const {
    Animator* animator = _animationController.get();
    if (!animator || layer >= animator->layerCount()) return false;
    return animator->GetCurrentAnimatorStateInfo(layer).tagHash == tag ||
           animator->GetNextAnimatorStateInfo(layer).tagHash == tag;
}

// The X-ray state is a form of taking damage, so reaching it also completes the request.
bool UnitMecanimAnimation::ReachedTakeDamage() const {
    return LayerHasTag(0, _stateTakeDamage) || LayerHasTag(0, _stateXRay) || LayerHasTag(1, _stateTakeDamage);
}

// Outside the per-frame steps a request not yet taken counts as the state.
bool UnitMecanimAnimation::Requested(int32_t id) const {
    // Update sets the flag so that it sees only states really reached. Otherwise IsAttack would be
    // true because of the request itself, and Update would lower Attack before the animator had
    // taken it. The animator is not tested here; callers do that.
    return !_internalCheckStates && _animationController->GetBool(id);
}

// ---- the weapon pose ----

void UnitMecanimAnimation::ApplyWeaponPose(Weapon* weapon, Weapon* secondaryWeapon, bool idleRestart) {
    Animator* animator = _animationController.get();
    if (!useParams || !animator) return;
    // Both old values are read before WeaponType is overwritten below, because the Juggernaut rule
    // compares the old weapon type and stand with the new ones.
    const int prevIdle = animator->GetInteger(_paramIdleType);
    const int prevWeapon = animator->GetInteger(_paramWeaponType);
    _weapon = weapon;
    _weaponsInHands[0] = weapon;
    _weaponsInHands[1] = secondaryWeapon;
    int stand = 0;
    bool force = false;
    if (weapon) {
        const int type = static_cast<int>(weapon->animationType);
        animator->SetInteger(_paramWeaponType, type);
        stand = static_cast<int>(weapon->animationStandType);
        // A Juggernaut's stand changes with the kind of weapon even when it names the same stand.
        if (unitType == UnitType::Juggernaut && stand != 0)
            force = (prevIdle != 2 && type == 1) || (type != 1 && prevWeapon == 1);
    } else {
        animator->SetInteger(_paramWeaponType, 0);
    }
    // Without a restart or a forced change, only a new stand other than 0 is written: going from
    // stand 2 to stand 2 or to 0 leaves IdleType at 2. A restart writes the stand even when it is
    // 0, as it is without a weapon.
    if (force || idleRestart || (stand != 0 && stand != prevIdle)) {
        animator->SetInteger(_paramIdleType, stand);
        // A weapon change during or after death must not ask for idle, which could pull the body
        // out of its death state.
        if (idleRestart && !IsDeath() && !IsAfterDeath()) {
            animator->SetBool(_paramIdle, true);
            RestartRandomDelay();
        }
    }
}

void UnitMecanimAnimation::SetWeapon(Weapon* weapon, Weapon* secondaryWeapon) {
    if (!HasAnimationController()) return;
    ApplyWeaponPose(weapon, secondaryWeapon, true);
}

korv::engine::Routine UnitMecanimAnimation::SetWeaponMecanimDelayed() {
    co_await korv::engine::WaitForSeconds{0.1f};
    // The weapon is read after the wait, so a change made during the 0.1 seconds is the one that
    // gets posed.
    ApplyWeaponPose(_weapon.get(), nullptr, true);
}

// ---- damage information ----

void UnitMecanimAnimation::SetDamageWeapon(Weapon* weapon) {
    if (!HasAnimationController()) return;
    _damageWeapon = weapon;
    // With no weapon the foe's weapon type keeps its last value, while the damage type goes back
    // to the default.
    if (weapon) _animationController->SetInteger(_paramDamageWeaponType, static_cast<int>(weapon->animationType));
    _animationController->SetInteger(_paramDamageType,
                                     weapon ? static_cast<int>(weapon->animationDamageType) : DEFAULT_DAMAGE_TYPE);
}

void UnitMecanimAnimation::SetDamageSide(Unit* damager) {
    if (!HasAnimationController()) return;
    Unit* own = _unit.get();
    // Both units are needed to work out a side. If either is missing, the previous side and
    // position stay in force.
    if (!damager || !own) return;
    _damageSide = UtilitesUnits::GetDamageSide(damager, own);
    _animationController->SetInteger(_paramDamageSide, _damageSide);
    _damagerPosition = damager->transform()->position();
}

// Writes only the current value; the previous one follows in UpdateHealthPercent. After a drop
// from 1.0 to 0.6 the animator can see both numbers until that call makes them both 0.6.
void UnitMecanimAnimation::SetHealthPercent(float healthPercent) {
    if (!HasAnimationController()) return;
    _animationController->SetFloat(_paramHealth, healthPercent);
}

void UnitMecanimAnimation::UpdateHealthPercent() {
    Animator* animator = _animationController.get();
    if (!animator) return;
    // A model without health parameters is no fault here.
    const bool warnings = animator->logWarnings;
    // The setting is saved and put back, so a model that had warnings switched off keeps them off.
    animator->logWarnings = false;
    animator->SetFloat(_paramPrevHealth, animator->GetFloat(_paramHealth));
    animator->logWarnings = warnings;
}

int32_t UnitMecanimAnimation::GetDamageSide() const {
    if (!HasAnimationController()) return 0;
    return _animationController->GetInteger(_paramDamageSide);
}

// ---- requests and questions ----

void UnitMecanimAnimation::Walk(bool val) {
    if (!HasAnimationController()) return;
    if (val) {
        PlayBooledAnim(_paramWalk);
        return;
    }
    // Update lowers Walk as soon as the run state is reached, so lowering it here only cancels a
    // request still pending. The idle request is what asks the animator to leave the run.
    _animationController->SetBool(_paramWalk, false);
    _animationController->SetBool(_paramIdle, true);
    RestartRandomDelay();
}

bool UnitMecanimAnimation::IsWalk() {
    if (!HasAnimationController()) return false;
    return LayerHasTag(0, _stateWalk) || Requested(_paramWalk);
}

void UnitMecanimAnimation::Jump() {
    if (!HasAnimationController()) return;
    PlayBooledAnim(_paramJump);
}

bool UnitMecanimAnimation::IsJump() {
    if (!HasAnimationController()) return false;
    // A jump may play on the base layer or on the second one, so both are checked.
    return LayerHasTag(0, _stateJump) || LayerHasTag(1, _stateJump) || Requested(_paramJump);
}

// Unlike the other requests, a turn flag is not lowered by the per-frame steps. It stays up until
// EndTurn, so each turn must be closed with that call. A turn of type None raises nothing.
void UnitMecanimAnimation::Turn(TurnType turn) {
    if (!HasAnimationController()) return;
    switch (turn) {
        case TurnType::Left: PlayBooledAnim(_paramTurnLeft); break;
        case TurnType::Right: PlayBooledAnim(_paramTurnRight); break;
        case TurnType::Back: PlayBooledAnim(_paramTurnBack); break;
        default: break;
    }
}

void UnitMecanimAnimation::EndTurn() {
    Animator* animator = _animationController.get();
    if (!animator) return;
    animator->SetBool(_paramTurnRight, false);
    animator->SetBool(_paramTurnLeft, false);
    animator->SetBool(_paramTurnBack, false);
}

void UnitMecanimAnimation::Attack() {
    if (!HasAnimationController()) return;
    // Makes the aim switch wait for the new attack state. If the flag were left over from the last
    // attack, Update would judge the switch by the fallback time of 1 before the attack had begun.
    _needCheckAimSwitch = false;
    PlayBooledAnim(_paramAttack);
    PlayBooledAnim(_paramAimSwitch);
    // An animated weapon model swings with the unit.
    if (Weapon* weapon = _weapon.get())
        if (UnitAnimation* weaponAnimation = weapon->GetComponent<UnitAnimation>()) weaponAnimation->Attack();
}

bool UnitMecanimAnimation::IsAttack() {
    if (!HasAnimationController()) return false;
    return LayerHasTag(0, _stateAttack) || LayerHasTag(1, _stateAttack) || Requested(_paramAttack);
}

void UnitMecanimAnimation::SetAttackAngle(float angle) {
    if (!HasAnimationController()) return;
    _animationController->SetFloat(_paramAim, UtilitesScene::NormalizeAttackAngleForAnimation(angle));
}

void UnitMecanimAnimation::TakeDamage() {
    if (!HasAnimationController()) return;
    // A hit is dropped, not queued, while an attack or another hit is playing or still requested,
    // or while the death state plays.
    if (IsAttack() || IsTakeDamage() || IsDeath() || !isSupportTakeDamageAnim) return;
    PlayBooledAnim(_paramTakeDamage);
    // Limits how long the request may wait. If the animator does not take it in this time, Update
    // withdraws it.
    _takeDamageAnimationTimer = TAKE_DAMAGE_ANIM_WAIT_TIME;
}

bool UnitMecanimAnimation::IsTakeDamage() {
    if (!HasAnimationController()) return false;
    return ReachedTakeDamage() || Requested(_paramTakeDamage);
}

void UnitMecanimAnimation::Death() {
    if (_animationController) {
        PlayBooledAnim(_paramDeath);
        // Update watches this timer and gives the animator a push if the death state has not been
        // reached when it runs out.
        _deathAnimationTimer = DEATH_ANIM_WAIT_TIME;
        _deathAnimationMustBeChecked = true;
    }
    UnitAnimation::Death();
}

bool UnitMecanimAnimation::IsDeath() {
    if (!HasAnimationController()) return false;
    // A death request alone does not count, so this can still be false directly after Death; it
    // turns true once the state is being entered.
    return LayerHasTag(0, _stateDeath);
}

bool UnitMecanimAnimation::IsAfterDeath() {
    if (!HasAnimationController()) return false;
    return LayerHasTag(0, _stateAfterDeath);
}

bool UnitMecanimAnimation::IsIdle() {
    if (!HasAnimationController()) return false;
    return LayerHasTag(0, _stateIdle);
}

void UnitMecanimAnimation::Spawn() {
    if (!HasAnimationController()) return;
    // The pose is applied without an idle restart and a pending idle request is dropped, so that
    // neither competes with the spawn requested last.
    ApplyWeaponPose(_weapon.get(), nullptr, false);
    _animationController->SetBool(_paramIdle, false);
    PlayBooledAnim(_paramSpawn);
}

bool UnitMecanimAnimation::IsSpawn() {
    if (!HasAnimationController()) return false;
    return LayerHasTag(0, _stateSpawn) || Requested(_paramSpawn);
}

void UnitMecanimAnimation::SetXRay(bool val) {
    // The base flag is kept even without an animator and lasts until the next call, whereas the
    // animator's Xray parameter is lowered when the hit is completed.
    UnitAnimation::SetXRay(val);
    if (!HasAnimationController()) return;
    _animationController->SetBool(_paramXray, val);
}

void UnitMecanimAnimation::Reset() {
    if (!HasAnimationController()) return;
    // The clearing has to come first because it also lowers Revive and Idle, the two requests
    // raised next.
    ClearRequests();
    _animationController->SetBool(_paramRevive, true);
    _animationController->SetBool(_paramIdle, true);
}

// ---- the frame ----

void UnitMecanimAnimation::TakeDamageReset() {
    Animator* animator = _animationController.get();
    // Xray must be read before it is lowered below. Since both flags go down together, the
    // listener is told once for each hit.
    if (animator->GetBool(_paramXray) && _listener) _listener->OnStartXRay();
    animator->SetBool(_paramTakeDamage, false);
    animator->SetBool(_paramXray, false);
    _takeDamageAnimationTimer = 0;
}

// The normalised time of the attack state on layer 0 (the current one first), 1 when neither is one.
float UnitMecanimAnimation::AttackTime() const {
    Animator* animator = _animationController.get();
    const korv::engine::AnimatorStateInfo current = animator->GetCurrentAnimatorStateInfo(0);
    if (current.tagHash == _stateAttack) return current.normalizedTime;
    const korv::engine::AnimatorStateInfo next = animator->GetNextAnimatorStateInfo(0);
    if (next.tagHash == _stateAttack) return next.normalizedTime;
    return 1.0f;
}

void UnitMecanimAnimation::Update() {
    Animator* animator = _animationController.get();
    if (!useParams || !animator) return;
    const float dt = korv::engine::Time::deltaTime();
    // From here to the end of the method IsAttack answers for reached states only; a return in
    // between would leave pending requests hidden from outside callers.
    _internalCheckStates = true;

    if (animator->GetBool(_paramAimSwitch)) {
        if (IsAttack() || _needCheckAimSwitch) {
            const float time = AttackTime();
            // Once the attack has been seen, the switch depends on its time alone. If the state is
            // left early, AttackTime gives 1 and that value decides.
            _needCheckAimSwitch = true;
            animator->SetBool(_paramAimSwitch, time <= AIM_SWITCH_END);
        } else {
            animator->SetBool(_paramAimSwitch, true);
        }
    }
    if (animator->GetBool(_paramAttack) && IsAttack()) {
        animator->SetBool(_paramAttack, false);
        RestartRandomDelay();
    }
    if (animator->GetBool(_paramTakeDamage)) {
        bool reset = ReachedTakeDamage();
        if (!reset) {
            // Counts down only while the state is not reached. With 0.03 seconds left and frames
            // of 0.02 the timer goes to 0.01 and then to -0.01, and the request is withdrawn in
            // the second frame.
            _takeDamageAnimationTimer -= dt;
            reset = _takeDamageAnimationTimer <= 0;
        }
        if (reset) {
            TakeDamageReset();
            RestartRandomDelay();
        }
    }
    if (animator->GetBool(_paramDeath)) {
        if (LayerHasTag(0, _stateDeath) || LayerHasTag(0, _stateAfterDeath)) {
            _deathAnimationMustBeChecked = false;
            _deathAnimationTimer = 0;
        } else if (_deathAnimationMustBeChecked) {
            _deathAnimationTimer -= dt;
            if (_deathAnimationTimer <= 0) {
                // The death state was not reached in time, so a take-damage request is raised once
                // to move the animator out of where it is stuck. Death itself stays requested.
                animator->SetBool(_paramTakeDamage, true);
                _deathAnimationMustBeChecked = false;
                _deathAnimationTimer = 0;
            }
        }
        // Runs in each frame while Death is up, so Random is held at 0 until Reset lowers the
        // request.
        RestartRandomDelay();
    }
    if (animator->GetBool(_paramRevive) && LayerHasTag(0, _stateIdle)) {
        animator->SetBool(_paramRevive, false);
        RestartRandomDelay();
    }
    // Only a blend into idle completes this request. A unit already standing in idle keeps it
    // pending until such a blend happens.
    if (animator->GetBool(_paramIdle) && animator->GetNextAnimatorStateInfo(0).tagHash == _stateIdle) {
        animator->SetBool(_paramIdle, false);
        RestartRandomDelay();
    }
    if (animator->GetBool(_paramSpawn) && LayerHasTag(0, _stateSpawn)) animator->SetBool(_paramSpawn, false);
    if (animator->GetBool(_paramWalk) && LayerHasTag(0, _stateWalk)) {
        animator->SetBool(_paramWalk, false);
        RestartRandomDelay();
    }

    _timer += dt;
    // The timer rises while the delay falls, so the gap grows by two frame times per frame. After
    // a draw, with frames of 0.1 seconds, the checks see 0.1, 0.3 and 0.5. A fresh delay makes the
    // gap smaller and so postpones the draw.
    if (_timer - delayUpdateRndTimer > RND_UPDATE_TIME) {
        _timer = 0;
        delayUpdateRndTimer = 0;
        animator->SetInteger(_paramRandom, korv::engine::Random::Range(0, 100));
    } else {
        delayUpdateRndTimer -= dt;
    }
    _internalCheckStates = false;
}

void UnitMecanimAnimation::LateUpdate() {
    Animator* animator = _animationController.get();
    if (!useParams || !animator) return;
    _internalCheckStates = true;
    // A second check in the same frame, so the X-ray call need not wait for the next Update. It is
    // skipped while Death is up, which keeps the push raised in Update alive until a later Update
    // handles it.
    if (animator->GetBool(_paramTakeDamage) && !animator->GetBool(_paramDeath) && ReachedTakeDamage())
        TakeDamageReset();
    // Jump is completed only here; Update does not look at it.
    if (animator->GetBool(_paramJump) && (LayerHasTag(0, _stateJump) || LayerHasTag(1, _stateJump)))
        animator->SetBool(_paramJump, false);
    _internalCheckStates = false;
}
