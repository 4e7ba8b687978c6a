#pragma once
// The timing of one card use against the attack animation: the result is
// applied at the first hit (or when the first bullet lands), and every hit
// plays, per target, the take-damage animation, the on-hit effect, one held
// damage text and the hit sound. The result's damage texts are held back and
// released one per hit, so the numbers appear with the blows. One controller
// per card-use logic; it can be prepared again after Clear. Main thread only.

#include <functional>
#include <vector>

#include "battle/GameLogicEvents.h"
#include "core/EnumNames.h"
#include "engine/Object.h"

class Cell;
class Unit;
class UnitAnimation;

class UseEffectsController {
public:
    // How the hits of a use are timed.
    KORV_NESTED_ENUM(Type, int32_t,
        BulletsHit = 0,   // the weapon fires bullets; they hit when they land
        Hit = 1,          // the animation's hit event hits every target
        ColliderHit = 2,  // the weapon's collider hits one target at a time
    )

    // A bullet in flight.
    struct BulletTimer {
        // Seconds of flight left.
        float timer = 0;
        // The first target when the bullet was fired (none for a use on cells).
        korv::engine::Ref<Unit> target;
    };

    // Prepares for one use; ignored when prepared already, or without unit,
    // action or a non-empty list. The acting unit's and the targets' animators
    // then animate off screen too, so that their events keep coming.
    void Init(Type type, Unit* unit, const std::vector<Unit*>& targets, std::function<void()> useActionFunction,
              bool xRay);
    void Init(Type type, Unit* unit, const std::vector<Cell*>& targetCells, std::function<void()> useActionFunction,
              bool xRay);
    // An animation event of the acting unit; events that do not fit the type are ignored.
    void OnHitEvent(GameLogicEvents eventId, Unit* target);
    // Advances the bullets in flight on the frame's game time.
    void Update();
    // Animators back to culling, the held texts released, the lists emptied, the
    // action dropped, not prepared. Bullets in flight stay.
    void Clear();
    // The targets' automatic take-damage animation.
    void SetAutoTakeDamageAnim(bool val);
    // The unit's animator animates off screen too (always), or only updates its transforms there.
    static void SetAlwaysAnimate(Unit* unit, bool always);

    bool isPrepared() const { return _isPrepared; }
    Type type() const { return _type; }
    bool xRay() const { return _xRay; }
    const std::vector<BulletTimer>& bulletTimers() const { return _bulletTimers; }
    const std::vector<korv::engine::Ref<Unit>>& finishedTargets() const { return _finishedTargets; }

private:
    bool Prepare(Type type, Unit* unit, const std::function<void()>& useActionFunction, bool xRay, bool hasTargets);
    // Applies the result once: the held action runs, then the targets hold the acting unit's texts.
    void CheckAndUseActionIfNeed();
    void HitAll();
    void Hit(Unit* target);
    bool IsTarget(const Unit* unit) const;
    bool IsFinished(const Unit* unit) const;
    // The target's death, held back while the action ran, plays once.
    void Fall(Unit* target, UnitAnimation& animation);
    void SetAnimatorsAlwaysAnimate(bool always);

    bool _isPrepared = false;
    Type _type = Type::BulletsHit;
    korv::engine::Ref<Unit> _unit;
    std::vector<korv::engine::Ref<Cell>> _targetCells;
    std::vector<korv::engine::Ref<Unit>> _targets;
    std::vector<korv::engine::Ref<Unit>> _finishedTargets;
    std::vector<korv::engine::Ref<Unit>> _fallenTargets;
    bool _xRay = false;
    std::function<void()> _useActionFunction;
    std::vector<BulletTimer> _bulletTimers;
};
