#pragma once
// The animation and effect sink of one unit model. The battle logics and the
// unit view never touch the model's animation: they call the operations here
// (walk, jump, turn, attack, take damage, die, spawn, revive, X-ray, weapon
// and damage information) and poll its state questions. The other way, the
// model's animations call the named handlers at marked moments: they raise
// the battle events that drive the logics, fire outside a logic, play weapon
// effects, spawn hit, death and dissolve effects and hide or show the model.
//
// Two variants drive a model: UnitMecanimAnimation (the animator, all normal
// units) and UnitLegacyAnimation (the clip player, by clip names). The turn
// rule that the unit view uses lives here as well.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/weapons/EffectsUnitType.h"
#include "battle/weapons/PrefabLink.h"
#include "core/EnumNames.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/maths/Quaternion.h"
#include "engine/render/Renderer.h"

namespace korv::engine {
class Animator;
}
class AnimatorEvents;
class Disappear;
class Unit;
class Weapon;
class WeaponFxHolder;

// The kind of animation set a model has (written once into the animator).
KORV_ENUM(UnitAnimationUnitType, int32_t, Default = 0, Juggernaut = 1, AbyssSiegewalker = 2, Tarnwight = 3, Raptor = 4,
          Acolyte = 5, Virelak = 6, Vantorn = 7, AbyssSorcerer = 8, VexiteWarrior = 9, Scout = 10)
// The turn clip a turn needs.
KORV_ENUM(UnitAnimationTurnType, int32_t, None = -1, Left = 0, Right = 1, Back = 2)

class UnitAnimation : public korv::engine::Behaviour {
public:
    using GameObject = korv::engine::GameObject;
    using Transform = korv::engine::Transform;
    using Quaternion = korv::engine::Quaternion;
    using Vector3 = korv::engine::Vector3;
    using Renderer = korv::engine::Renderer;
    using UnitType = UnitAnimationUnitType;
    using TurnType = UnitAnimationTurnType;

    static constexpr const char* TYPE_NAME = "UnitAnimation";
    // Pooled instances made for the death effect and each instanced event effect.
    static constexpr int EFFECT_POOL_SIZE = 4;
    // How far ahead of the unit a shot fired outside a logic aims.
    static constexpr float FREE_SHOT_DISTANCE = 10.0f;
    static constexpr int EXECUTION_ORDER = 10;

    // The owner (the unit view).
    class IListener {
    public:
        virtual ~IListener() = default;
        // The death dissolve of a unit that is not the main hero starts.
        virtual void OnStartDisappear() = 0;
        // The X-ray moment of a take-damage begins.
        virtual void OnStartXRay() = 0;
    };

    // An effect addressed by index from animation events.
    struct EffectData {
        // A template, or a child object of the model.
        PrefabLink<GameObject> effect;
        // Empty: the unit's own node.
        korv::engine::Ref<Transform> bone;
        // Parent a spawned instance to the bone.
        bool attach = false;
        // Spawn an instance from the pool; false switches the object itself on and off.
        bool createInstance = true;
    };

    // ---- set on the template, in this order ----
    UnitType unitType = UnitType::Default;
    // The model object that carries the animator or clip component.
    korv::engine::Ref<GameObject> mesh;
    bool randomizeAnimationOnStart = true;
    bool randomizeHitEffect = true;
    bool rotateHitEffect = true;
    bool rotateHitEffectByDamageSide = false;
    bool xRayAdditionalOnHitEffect = false;
    // World units per second.
    float moveSpeed = 4.5f;
    // Seconds.
    float jumpTime = 1.3f;
    // Seconds of a turn of up to 90 degrees, and of a turn about.
    float rotateTime = 0.45f;
    float fullRotateTime = 0.56f;
    bool dontDestroyAfterDeath = false;
    korv::engine::Ref<Transform> hitPoint;
    korv::engine::Ref<Transform> chestPoint;
    EffectsUnitType unitEffectsType = EffectsUnitType::Brinewarden;
    PrefabLink<GameObject> onDeathEffect;
    korv::engine::Ref<Disappear> onDeathDisappearEffect;
    std::string onDeathSoundId;
    std::vector<EffectData> effectsData;
    std::vector<std::string> soundsId;
    std::vector<korv::engine::Ref<Renderer>> renderers;

    static void RegisterType();

    // ---- the virtual operations ----
    // Creation: finds the unit view on the same object.
    void Awake() override;
    // The loops its animation events started stop with it.
    void OnDestroy() override;
    virtual void SetWeapon(Weapon* weapon, Weapon* secondaryWeapon) = 0;
    virtual void SetDamageWeapon(Weapon* weapon) = 0;
    virtual void SetDamageSide(Unit* damager) = 0;
    virtual void SetHealthPercent(float healthPercent) { (void)healthPercent; }
    virtual void UpdateHealthPercent() {}
    virtual korv::engine::Animator* GetAnimator() const = 0;
    virtual AnimatorEvents* GetEvents() const = 0;
    virtual void Walk(bool val) = 0;
    virtual bool IsWalk() = 0;
    virtual void Jump() = 0;
    virtual bool IsJump() = 0;
    virtual void Turn(TurnType turn) = 0;
    virtual void EndTurn() = 0;
    virtual void Attack() = 0;
    virtual bool IsAttack() = 0;
    virtual void SetAttackAngle(float angle) { (void)angle; }
    virtual void TakeDamage() = 0;
    virtual bool IsTakeDamage() = 0;
    virtual Weapon* GetWeapon() const;
    // Without an animation controller: a new copy of the death effect at the
    // unit's pose, then the death-card event.
    virtual void Death();
    virtual bool IsDeath() = 0;
    virtual bool IsAfterDeath() = 0;
    virtual void Spawn() = 0;
    virtual bool IsSpawn() = 0;
    virtual void SetXRay(bool val) { _xRay = val; }
    virtual bool GetXRay() const { return _xRay; }
    virtual bool HasAnimationController() const = 0;
    virtual int32_t GetDamageSide() const { return 0; }
    virtual void Reset() {}

    // ---- other operations ----
    void SetListener(IListener* listener) { _listener = listener; }
    IListener* listener() const { return _listener; }
    Unit* unit() const;
    Weapon* damageWeapon() const;
    Vector3 damagerPosition() const { return _damagerPosition; }
    Weapon* weaponInHands(int index) const;
    bool IsPlayLoopSound() const { return _isPlayLoopSound; }
    // Hides every enabled renderer under the unit, remembering them; shows the
    // remembered ones (every renderer under the unit when none are remembered).
    void TurnOffMesh();
    void TurnOnMesh();
    // One entry of `renderers`; nothing for an index outside it.
    void TurnOffMeshByIndex(int index);
    void TurnOnMeshByIndex(int index);
    const std::vector<korv::engine::Ref<Renderer>>& turnedOffRenderers() const { return _turnedOffRenderers; }
    // The turn rule: the turn clip and the seconds a turn from one facing to another takes.
    void GetTurnTypeAndTime(Quaternion oldRotation, Quaternion newRotation, TurnType& turnType, float& time) const;

    // ---- animation-event handlers (registered by name) ----
    void OnHitSpawnBullet();
    void OnHit();
    void OnHitCollider();
    void OnJump();
    void OnDeathCardUse();
    // The hit effect at the chest point (also called directly on each hit).
    void OnHitEffect();
    void OnUpdateDistanceToTarget();
    void OnWeaponEffect();
    void OnWeaponEffectByIndex(int index);
    void ActivateWeaponByIndex(int index);
    void OnWeaponShotSound();
    void OnWeaponAdditionalSound(int index);
    void OnWeaponStopAdditionalSound(int index);
    void OnDeathEffect();
    void OnDeathDisappearEffect();
    void OnDisappearMeshEffect(int index);
    void OnAppearMeshEffect(int index);
    void OnHideObject();
    void OnHideObjectWithDuration(float seconds);
    void OnPlayEffect(int index);
    void OnStopEffect(int index);
    void OnPlaySound(int index);
    void OnPlayLoopSound(int index);
    void OnStopLoopSound(int index);
    void OnDeathSound();
    void StopLoopSounds();

protected:
    // The pools of the unit's hit-effect family, the death effect and the instanced event effects.
    void CreateEffectPools();
    // The current weapon's effects holder; none without a weapon, and a
    // warning for a weapon without one.
    WeaponFxHolder* CurrentWeaponFx() const;
    // The dissolve plays for units that are not the main hero (and for models without a unit).
    bool CanDisappear() const;
    korv::engine::Routine ShowAfter(float seconds);

    korv::engine::Ref<Unit> _unit;
    korv::engine::Ref<Weapon> _weapon;
    korv::engine::Ref<Weapon> _damageWeapon;
    Vector3 _damagerPosition{};
    IListener* _listener = nullptr;
    bool _xRay = false;
    std::vector<korv::engine::Ref<Renderer>> _turnedOffRenderers;
    bool _isPlayLoopSound = false;
    int32_t _damageSide = 0;
    korv::engine::Ref<Weapon> _weaponsInHands[2];
};
