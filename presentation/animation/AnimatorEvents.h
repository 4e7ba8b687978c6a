#pragma once
// The animation-event runner: a list of entries, each watching one state of
// one layer of an animator. When the state's normalised time passes the
// entry's fire time the entry either spawns an effect at (or on the surface
// below) its target, or calls a handler by name on the target's object with
// no argument, an int or a float. A fired entry moves its fire time on (one
// pass on a looping state, ten on any other, so a one-shot state fires it once
// per visit) and is re-armed whenever its state is neither current nor next.
//
// The runner switches itself off when it is made; SetAnimator switches it on.

#include <cstdint>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "engine/Component.h"
#include "engine/TemplateRef.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"

// What an entry does when it fires.
KORV_ENUM(AnimEventType, int32_t, Instantiate = 0, FireMethod = 1)

// The rotation of a spawned effect: none, the target's, or random angles in
// [0, 361] degrees about the named axes (Euler angles about X, Y and Z).
KORV_ENUM(Rotation, int32_t,
    NONE = 0,
    MatchTarget = 1,
    Random_X = 2,
    Random_Y = 3,
    Random_Z = 4,
    Random_XY = 5,
    Random_XZ = 6,
    Random_YZ = 7,
    Random_XYZ = 8,
)

class AnimEvent {
public:
    KORV_NESTED_ENUM(ParamType, int32_t, None = 0, Int = 1, Float = 2)

    // Hashed as the animator hashes state names ("Base Layer.Attack").
    std::string stateName;
    int32_t layer = 0;
    // Normalised time of the state at which the entry fires next.
    float fireTime = 0;
    AnimEventType eventType = AnimEventType::Instantiate;
    korv::engine::TemplateRef<korv::engine::GameObject> effect;
    std::string MethodCall = "NULL";
    korv::engine::Ref<korv::engine::Transform> target;
    bool castToSurface = false;
    Rotation rotation = Rotation::NONE;
    float defaultFireTime = 0;
    int32_t _animationStateHash = 0;
    ParamType paramType = ParamType::None;
    // An int as it is, a float as the value x 1000 truncated towards zero.
    int32_t functionParam = 0;

    float DefaultFireTime() const { return defaultFireTime; }
    int32_t animationStateHash() const { return _animationStateHash; }

    // Keeps the configured fire time and hashes the state's name.
    void Init();
    // Re-arms the entry.
    void Reset() { fireTime = defaultFireTime; }
    // The configured members; the kept fire time and the hash stay 0 until Init().
    AnimEvent Clone() const;

    int32_t GetFunctionParam() const { return functionParam; }
    void SetFunctionParam(int32_t value) { functionParam = value; }
    void SetFunctionParam(float value);
    float GetFunctionParamAsFloat() const { return static_cast<float>(functionParam) / 1000.0f; }
};

class AnimatorEvents : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "AnimatorEvents";
    // How far below its target a cast-to-surface entry looks for the surface.
    static constexpr float SURFACE_RAY_LENGTH = 5.0f;

    std::vector<AnimEvent> Events;
    korv::engine::AnimatorStateInfo _stateInfo;
    korv::engine::AnimatorStateInfo _nextStateInfo;
    korv::engine::Ref<korv::engine::Animator> animator;

    static void RegisterType();

    void SetAnimator(korv::engine::Animator* value);
    void SetTarget(korv::engine::Transform* target);
    void ResetEvents();
    // Fires every entry of the state whose fire time is at most normalizedTime (as on a one-shot
    // state); the entries of other states are re-armed.
    void ForceEventsUpdate(float normalizedTime, int32_t stateName);

    void Awake() override;
    void Update() override;

private:
    void Fire(AnimEvent& entry, bool loop);
    void Spawn(AnimEvent& entry);
    void Call(AnimEvent& entry, bool loop);
    // False (logged, naming the entry's state) when the entry lacks what firing needs.
    bool CanFire(const AnimEvent& entry) const;
};

// Clip events of the hero's model: the shot's moment as the battle event HitSpawnBullet.
class PlayerEventsHandler : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "PlayerEventsHandler";

    static void RegisterType();

    void Awake() override;
    void SpawnBullet();
};
