#pragma once
// The effects side of a weapon: its muzzle (where projectiles start), the
// point where its effects play, its effect templates by index, its own hit
// effects by target kind, and the sound ids of its shots (one drawn per shot,
// never the same twice in a row unless there is only one). Every template it
// names gets a pool of 4 in the scene's pool at creation.

#include <string>
#include <vector>

#include "battle/weapons/EffectsUnitType.h"
#include "battle/weapons/PrefabLink.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/audio/SoundManagerEnums.h"

class IFXUseTargetDirection;
class Unit;

class WeaponFxHolder : public korv::engine::Behaviour {
public:
    using GameObject = korv::engine::GameObject;
    using Transform = korv::engine::Transform;

    static constexpr const char* TYPE_NAME = "WeaponFxHolder";

    struct HitEffect {
        // The target's effect kind.
        EffectsUnitType type = EffectsUnitType::Brinewarden;
        PrefabLink<GameObject> effect;
    };

    // The muzzle; one of `points` is drawn when it is unset.
    korv::engine::Ref<Transform> point;
    std::vector<korv::engine::Ref<Transform>> points;
    // Spawned effects are parented to the point they play at.
    bool attachEffects = true;
    // Effects play at a node the caller gives instead of effectPoint.
    bool playEffectsInRoot = false;
    korv::engine::Ref<Transform> effectPoint;
    std::vector<PrefabLink<GameObject>> effects;
    // Read by the hit-effect playback of the unit animation.
    bool randomizeHitEffect = true;
    bool rotateHitEffect = true;
    bool playHitInRoot = false;
    std::vector<HitEffect> hitEffects;
    PrefabLink<GameObject> defaultHitEffect;
    std::vector<std::string> shotSoundsId;
    std::vector<std::string> additionalSoundsId;
    // None plays no hit sound.
    SoundManagerEnums::WeaponType hitSoundType = SoundManagerEnums::WeaponType::None;
    // Shooter and target of the running attack, set by the card-use playback.
    korv::engine::Ref<::Unit> Target;
    korv::engine::Ref<::Unit> Unit;
    // The last sound id drawn.
    std::string lastRnd;
    // The component of the last played effect that takes a target distance.
    korv::engine::Ref<korv::engine::Component> lastIDirection;

    static void RegisterType();

    // effects[index] at effectPoint (or at root with playEffectsInRoot): an
    // effect that carries an art animation is played in place, any other is a
    // pooled instance there, parented to it with attachEffects. An effect that
    // takes a target distance becomes lastIDirection (a spawned one gets its
    // distance at once). Nothing for an index outside the list or without a place.
    void PlayEffect(int index, Transform* root);
    // Hands lastIDirection the vector from the shooter to the target when all three are there.
    void UpdateDistanceToTarget();
    // The effect's target-distance side, or null.
    IFXUseTargetDirection* LastIDirection() const;
    // Plays a drawn shot id at the holder's position; an empty one logs
    // "Missing sound weapon: " + the holder's name.
    void PlayShotSound();
    // Plays (stops) additionalSoundsId[index] at the holder's position; nothing
    // for an index outside the list.
    void PlayAdditionalSound(int index);
    void StopAdditionalSound(int index);
    // With a target and a hit sound kind, the scene's sound manager plays the hit at the target.
    void PlayHitSound(const ::Unit* target) const;
    // An id drawn uniformly; a repeat of lastRnd takes the next id (the previous
    // one after the last index) when there is more than one. Becomes lastRnd.
    std::string DrawSoundId(const std::vector<std::string>& ids);
    // The effect of the first hitEffects entry of that kind, else defaultHitEffect.
    GameObject* GetOnHitEffect(EffectsUnitType type) const;
    // point, else a random one of points, else none (the weapon then fires from its own node).
    Transform* GetSpawnBulletPoint() const;
    // Every direct child of effectPoint goes back to the scene's pool.
    void ClearEffects();

    void Awake() override;
    void OnDestroy() override { ClearEffects(); }
};

// While enabled, the holder's effect point is this one's; disabled, the
// holder gets back the point it had.
class WeaponEffectPointSwitcher : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "WeaponEffectPointSwitcher";

    korv::engine::Ref<WeaponFxHolder> holder;
    korv::engine::Ref<korv::engine::Transform> effectPoint;
    korv::engine::Ref<korv::engine::Transform> oldEffectPoint;

    static void RegisterType();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _valid = false;
};
