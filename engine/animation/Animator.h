#pragma once
// Plays an animator controller: parameters by name or name hash, the current
// and next state of each layer, transitions and clip events. It advances in
// the frame's animation phase on scaled time times its speed, while enabled
// and active. Clip events call their message on every behaviour of its object
// that registered the name, once per pass over their time.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"

namespace korv::engine {

// Whether the animator runs while none of its renderers is seen. Kept as state:
// this engine always animates.
KORV_ENUM(AnimatorCullingMode, int, AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2)

struct AnimatorStateInfo {
    int32_t fullPathHash = 0;
    int32_t shortNameHash = 0;
    // The same as the full-path hash.
    int32_t nameHash = 0;
    int32_t tagHash = 0;
    // Passes so far: 1.5 is half way through the second.
    float normalizedTime = 0;
    float length = 0;
    float speed = 0;
    bool loop = false;

    // The state's name or "<layer>.<state>".
    bool IsName(const std::string& name) const;
    bool IsTag(const std::string& tag) const;
};

class Animator : public Behaviour, public IAnimated {
public:
    static void RegisterType();
    static int32_t StringToHash(const std::string& name);

    // The resource path of the controller, loaded when it awakes or, before that, when a
    // parameter is set or a state played ("controller" in scene data).
    std::string controllerPath;
    float speed = 1;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
    // False mutes the warnings about parameters the controller lacks (or holds with another type).
    bool logWarnings = true;
    // True: deactivating it returns every layer to its entry state and the parameters to their
    // defaults, so that each activation plays from the start (an effect shown again and again).
    bool resetOnDisable = false;

    // The controller in use: this animator's own copy (null for none).
    AnimatorController* runtimeAnimatorController() const { return controller_.get(); }
    // Plays a copy of the controller from its entry states, its parameters at their defaults.
    void SetController(const AnimatorController* controller);

    void SetFloat(const std::string& name, float value);
    void SetFloat(int32_t id, float value);
    float GetFloat(const std::string& name) const;
    float GetFloat(int32_t id) const;
    void SetInteger(const std::string& name, int value);
    void SetInteger(int32_t id, int value);
    int GetInteger(const std::string& name) const;
    int GetInteger(int32_t id) const;
    void SetBool(const std::string& name, bool value);
    void SetBool(int32_t id, bool value);
    bool GetBool(const std::string& name) const;
    bool GetBool(int32_t id) const;
    // A trigger stays set until a transition that it fires uses it.
    void SetTrigger(const std::string& name);
    void SetTrigger(int32_t id);
    void ResetTrigger(const std::string& name);
    void ResetTrigger(int32_t id);

    int layerCount() const;
    std::string GetLayerName(int layer) const;
    bool HasState(int layer, int32_t stateHash) const;

    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    // Makes the state current at once (ending a transition). With a normalised
    // time it starts there, even when it is the current state; without one a
    // current state goes on and another starts at 0. Layer -1: the first layer with the state.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int32_t stateHash, int layer = -1, float normalizedTime = kKeepTime);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The destination of the running transition; all zero when there is none.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    void Advance(float dt, float unscaledDt) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Playing {
        int state = -1;
        float time = 0;
        // Not advanced since it started: events at its very start are due.
        bool fresh = true;
    };
    struct LayerRun {
        Playing current, next;
        float transitionElapsed = 0;
        float transitionDuration = 0;
    };
    // Copied, so that a handler may swap the controller.
    struct DueEvent {
        std::string function;
        MessageArg argument;
    };

    // Loads the controller of controllerPath if none is set yet.
    void LoadController();
    // The parameters at their defaults and each layer at its entry state.
    void Restart();
    int Parameter(int32_t id, AnimatorControllerParameterType type, const std::string& shown) const;
    Value* ValueOf(int32_t id, AnimatorControllerParameterType type, const std::string& shown);
    const Value* ValueOf(int32_t id, AnimatorControllerParameterType type, const std::string& shown) const;
    void AdvanceLayer(int index, float dt);
    void Move(const AnimatorState& state, Playing& playing, float dt);
    bool ConditionsHold(const AnimatorStateTransition& transition) const;
    bool ExitTimeReached(const AnimatorStateTransition& transition, const AnimatorState& state, float time) const;
    void Fire(LayerRun& run, const AnimatorControllerLayer& layer, const AnimatorStateTransition& transition);
    AnimatorStateInfo Info(int layer, const Playing& playing) const;

    std::unique_ptr<AnimatorController> controller_;
    std::vector<Value> values_;
    std::vector<LayerRun> layers_;
    std::vector<DueEvent> due_;
    bool joined_ = false;
    // The controller of controllerPath was looked for (it is looked for once).
    bool loadTried_ = false;
};

}  // namespace korv::engine
