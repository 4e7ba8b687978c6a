/*
 * Holds a use's action back until the attack reaches its first blow, then shows the damage blow by
 * blow. Init stores the unit, the targets and the action; OnHitEvent takes the animation's events
 * and either hits at once or starts a bullet timer that Update counts down. Both paths call
 * CheckAndUseActionIfNeed before Hit, because Hit works from the health and the queued damage that
 * the action leaves behind. Clear must come between two uses, since Prepare refuses while one is
 * set up.
 */
#include "battle/logic/UseEffectsController.h"

#include <algorithm>
#include <any>
#include <utility>

#include "battle/GameLogic.h"
#include "battle/units/Cell.h"
#include "battle/units/Health.h"
#include "battle/units/Unit.h"
#include "battle/units/UtilitesUnits.h"
#include "battle/weapons/Weapon.h"
#include "battle/weapons/WeaponFxHolder.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "presentation/animation/UnitAnimation.h"

void UseEffectsController::Init(Type type, Unit* unit, const std::vector<Unit*>& targets,
                                std::function<void()> useActionFunction, bool xRay) {
    if (!Prepare(type, unit, useActionFunction, xRay, !targets.empty())) return;
    for (Unit* target : targets) _targets.emplace_back(target);
    SetAnimatorsAlwaysAnimate(true);
}

void UseEffectsController::Init(Type type, Unit* unit, const std::vector<Cell*>& targetCells,
                                std::function<void()> useActionFunction, bool xRay) {
    if (!Prepare(type, unit, useActionFunction, xRay, !targetCells.empty())) return;
    for (Cell* cell : targetCells) _targetCells.emplace_back(cell);
    SetAnimatorsAlwaysAnimate(true);
}

bool UseEffectsController::Prepare(Type type, Unit* unit, const std::function<void()>& useActionFunction, bool xRay,
                                   bool hasTargets) {
    // All checks come before the first write, so a refused call leaves the use in progress as it
    // was, and Init then returns before adding targets to it.
    if (_isPrepared || !unit || !useActionFunction || !hasTargets) return false;
    _type = type;
    _unit = unit;
    _useActionFunction = useActionFunction;
    _xRay = xRay;
    _isPrepared = true;
    return true;
}

void UseEffectsController::OnHitEvent(GameLogicEvents eventId, Unit* target) {
    if (!_isPrepared) return;
    switch (_type) {
        case Type::Hit:
            if (eventId != GameLogicEvents::Hit) return;
            CheckAndUseActionIfNeed();
            HitAll();
            return;
        case Type::ColliderHit:
            if (eventId != GameLogicEvents::HitCollider && eventId != GameLogicEvents::HitColliderInUnit) return;
            // The action runs on the first fitting collider event whatever was touched; the target
            // check below decides only who plays a hit.
            CheckAndUseActionIfNeed();
            if (target && IsTarget(target)) Hit(target);
            return;
        case Type::BulletsHit: {
            if (eventId != GameLogicEvents::HitSpawnBullet) return;
            Unit* unit = _unit.get();
            Weapon* weapon = unit ? unit->GetWeapon(true) : nullptr;
            if (!weapon) return;
            Unit* first = _targets.empty() ? nullptr : _targets.front().get();
            korv::engine::Vector3 aim;
            if (!_targets.empty()) aim = UtilitesUnits::GetHitPointPosition(unit, first);
            else if (!_targetCells.empty() && _targetCells.front()) aim = _targetCells.front()->position;
            const float flight = weapon->SpawnBullet(aim, false);
            // SpawnBullet's result is taken as the flight time in seconds, and the hit waits in
            // Update until it has run out.
            _bulletTimers.push_back({flight, korv::engine::Ref<Unit>(first)});
            return;
        }
    }
}

void UseEffectsController::Update() {
    if (_type != Type::BulletsHit || _bulletTimers.empty()) return;
    const float dt = korv::engine::Time::deltaTime();
    // The loop goes by index, so it stays valid if a hit makes _bulletTimers grow. With 0.5
    // seconds of flight and frames of 0.2, the timer goes 0.3, 0.1, -0.1 and the bullet lands in
    // the third frame. A landing hits the whole target list, not just the target stored with the
    // bullet.
    for (size_t k = 0; k < _bulletTimers.size(); ++k) {
        _bulletTimers[k].timer -= dt;
        if (_bulletTimers[k].timer <= 0) {
            CheckAndUseActionIfNeed();
            HitAll();
        }
    }
    std::erase_if(_bulletTimers, [](const BulletTimer& bullet) { return bullet.timer <= 0; });
}

void UseEffectsController::CheckAndUseActionIfNeed() {
    if (!_useActionFunction) return;
    // Off while the action runs, so the damage it deals does not start the take-damage animation
    // by itself; Hit plays that with the blow.
    SetAutoTakeDamageAnim(false);
    std::function<void()> action = std::move(_useActionFunction);
    // The member is emptied before the call, so a hit event raised from inside the action cannot
    // run it a second time. The explicit null is needed because a moved-from std::function has an
    // unspecified value.
    _useActionFunction = nullptr;
    action();
    const int32_t unitId = _unit ? _unit->id() : 0;
    for (const auto& target : _targets)
        if (Health* health = target ? target->GetHealth() : nullptr) health->SetDamageManualSpawn(true, unitId);
    SetAutoTakeDamageAnim(true);
}

void UseEffectsController::HitAll() {
    // A hit may end in a death that takes a target's view away: walk a copy.
    const std::vector<korv::engine::Ref<Unit>> targets = _targets;
    for (const auto& target : targets) Hit(target.get());
}

void UseEffectsController::Hit(Unit* target) {
    if (!target || IsFinished(target)) return;
    Unit* unit = _unit.get();
    const int32_t unitId = unit ? unit->id() : 0;
    Health* health = target->GetHealth();
    // An empty queue closes the target. With two held texts and three blows, the first two blows
    // release one each, and the third finds none, lists the target as finished and ends the
    // holding. A target without health is never closed here and reacts to every blow.
    if (health && health->GetDamageQueueCount() <= 0) {
        _finishedTargets.emplace_back(target);
        health->SetDamageManualSpawn(false, unitId);
        // Killed by the action before its damage could be counted (a dead unit
        // takes no damage text): it falls at its last hit all the same.
        if (UnitAnimation* animation = target->GetAnimation(); animation && target->IsDead()) Fall(target, *animation);
        return;
    }
    Weapon* weapon = unit ? unit->GetWeapon(false) : nullptr;
    if (UnitAnimation* animation = target->GetAnimation()) {
        if (weapon) animation->SetDamageWeapon(weapon);
        // The action has already changed the health by now, so a value below 1 means the target
        // falls at this blow. Later blows may ask for the fall again; Fall lets only the first
        // through.
        const bool dies = health && health->health < 1;
        animation->SetXRay(_xRay);
        animation->TakeDamage();
        if (dies) Fall(target, *animation);
        if (korv::client::GameLogic* battle = korv::client::GameLogic::Get())
            battle->SendEvent(GameLogicEvents::TakeDamage, std::any(target));
        if (weapon && !weapon->onHitEffectsInAnimation) animation->OnHitEffect();
    }
    // With xRay a blow releases no text; Clear ends the holding.
    if (health && !_xRay) health->ManualDamageSpawn(unitId);
    if (WeaponFxHolder* fx = weapon ? weapon->GetWeaponFx() : nullptr) fx->PlayHitSound(target);
}

void UseEffectsController::Fall(Unit* target, UnitAnimation& animation) {
    if (std::any_of(_fallenTargets.begin(), _fallenTargets.end(), [target](const auto& t) { return t.get() == target; }))
        return;
    // Listed before Death is called, so a blow arriving from inside it does not start the death
    // again.
    _fallenTargets.emplace_back(target);
    animation.Death();
}

void UseEffectsController::Clear() {
    // Must run before _targets is cleared, because it walks that list to reach the animators.
    SetAnimatorsAlwaysAnimate(false);
    const int32_t unitId = _unit ? _unit->id() : 0;
    for (const auto& target : _targets) {
        if (!target) continue;
        target->autoTakeDamage = true;
        // Covers targets whose queue was never found empty by a blow; their texts would otherwise
        // stay held.
        if (Health* health = target->GetHealth()) health->SetDamageManualSpawn(false, unitId);
    }
    _targets.clear();
    _targetCells.clear();
    _finishedTargets.clear();
    _fallenTargets.clear();
    _useActionFunction = nullptr;
    _xRay = false;
    _isPrepared = false;
}

void UseEffectsController::SetAutoTakeDamageAnim(bool val) {
    for (const auto& target : _targets)
        if (target) target->autoTakeDamage = val;
}

bool UseEffectsController::IsTarget(const Unit* unit) const {
    return std::any_of(_targets.begin(), _targets.end(), [unit](const auto& t) { return t.get() == unit; });
}

bool UseEffectsController::IsFinished(const Unit* unit) const {
    return std::any_of(_finishedTargets.begin(), _finishedTargets.end(),
                       [unit](const auto& t) { return t.get() == unit; });
}

void UseEffectsController::SetAnimatorsAlwaysAnimate(bool always) {
    SetAlwaysAnimate(_unit.get(), always);
    for (const auto& target : _targets) SetAlwaysAnimate(target.get(), always);
}

void UseEffectsController::SetAlwaysAnimate(Unit* unit, bool always) {
    UnitAnimation* animation = unit ? unit->GetAnimation() : nullptr;
    korv::engine::Animator* animator = animation ? animation->GetAnimator() : nullptr;
    if (animator)
        animator->cullingMode = always ? korv::engine::AnimatorCullingMode::AlwaysAnimate
                                       : korv::engine::AnimatorCullingMode::CullUpdateTransforms;
}
