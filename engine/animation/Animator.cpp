/*
 * Runs a state machine per layer over the animator's own copy of a controller. Restart builds
 * values_ and layers_ in step with the controller's parameters and layers, and the rest of the
 * code indexes them by that shared order. Callers set parameters by name or hash; Advance then
 * moves each layer, fires at most one transition in it, and queues the events passed. These are
 * sent as messages after the layers have moved. A state's time is counted in passes, not seconds:
 * 1.5 is halfway through the second pass.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "core/Log.h"
#include "engine/Resources.h"
#include "engine/maths/StringHash.h"

namespace korv::engine {

namespace {

// Passes over one event that a single frame may fire (a guard against huge steps).
constexpr int kMaxPassesPerFrame = 1000;

}  // namespace

bool AnimatorStateInfo::IsName(const std::string& name) const {
    const int32_t h = StringToHash(name);
    return h == shortNameHash || h == fullPathHash;
}

bool AnimatorStateInfo::IsTag(const std::string& tag) const { return StringToHash(tag) == tagHash; }

void Animator::RegisterType() {
    ComponentTypes::Register<Animator>("Animator").Field("controller", &Animator::controllerPath).Field("speed", &Animator::speed)
        .Field("logWarnings", &Animator::logWarnings).Field("cullingMode", &Animator::cullingMode)
        .Field("resetOnDisable", &Animator::resetOnDisable);
}

// The engine:: prefix is needed: without it the name would find this member and the call would
// recurse without end.
int32_t Animator::StringToHash(const std::string& name) { return engine::StringToHash(name); }

void Animator::Awake() { LoadController(); }

void Animator::LoadController() {
    // ValueOf and Play call this too, so the animator can be used before Awake. loadTried_ keeps a
    // missing controller from being looked up and logged again on later calls.
    if (controller_ || controllerPath.empty() || loadTried_) return;
    loadTried_ = true;
    if (auto* c = Resources::Load<AnimatorController>(controllerPath))
        SetController(c);
    else
        Log::Error("Animator of '" + gameObject()->Path() + "': no controller '" + controllerPath + "'");
}

void Animator::OnEnable() {
    if (joined_) return;
    joined_ = true;
    AnimationSystem::Of(gameObject()->world()).Add(*this, *this, AnimationSystem::Group::Animators);
}

void Animator::OnDisable() {
    // Parameters return to their defaults as well, not just the layers to their default states.
    if (resetOnDisable) Restart();
}

void Animator::SetController(const AnimatorController* controller) {
    // Copied, so later changes to the caller's controller have no effect here. Restart must
    // follow, since the old values_ and layers_ do not fit the new controller.
    controller_ = controller ? std::make_unique<AnimatorController>(*controller) : nullptr;
    Restart();
}

void Animator::Restart() {
    values_.clear();
    layers_.clear();
    // With no controller both lists stay empty, so layerCount is 0 and the range checks elsewhere
    // refuse a layer before controller_ is dereferenced.
    if (!controller_) return;
    for (const auto& p : controller_->parameters) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const auto& layer : controller_->layers) {
        LayerRun run;
        run.current.state = layer.defaultState;
        layers_.push_back(run);
    }
}

// ---- parameters ----

int Animator::Parameter(int32_t id, AnimatorControllerParameterType type, const std::string& shown) const {
    // Turns a parameter's hash into its index in the controller, which is also its index in
    // values_. An unknown parameter or a wrong type gives -1, with a warning if logWarnings is
    // set.
    const int index = controller_ ? controller_->FindParameter(id) : -1;
    if (index < 0) {
        if (logWarnings) Log::Warning("Animator of '" + gameObject()->Path() + "': no parameter " + shown);
        return -1;
    }
    const auto actual = controller_->parameters[static_cast<size_t>(index)].type;
    // Bool and Trigger share the field b and stand in for each other, so SetBool works on a
    // trigger. Float and Int do not mix.
    const bool boolean = type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
    const bool actualBoolean =
        actual == AnimatorControllerParameterType::Bool || actual == AnimatorControllerParameterType::Trigger;
    if (actual != type && !(boolean && actualBoolean)) {
        if (logWarnings)
            Log::Warning("Animator of '" + gameObject()->Path() + "': parameter " + shown + " is a " + EnumToString(actual) +
                     ", not a " + EnumToString(type));
        return -1;
    }
    return index;
}

Animator::Value* Animator::ValueOf(int32_t id, AnimatorControllerParameterType type, const std::string& shown) {
    // Loading first lets a value set before Awake land. The pointer returned holds until the next
    // Restart.
    LoadController();
    const int index = Parameter(id, type, shown);
    return index < 0 ? nullptr : &values_[static_cast<size_t>(index)];
}

const Animator::Value* Animator::ValueOf(int32_t id, AnimatorControllerParameterType type,
                                         const std::string& shown) const {
    // Being const, this cannot load the controller, so the getters give 0 or false until something
    // else has loaded it.
    const int index = Parameter(id, type, shown);
    return index < 0 ? nullptr : &values_[static_cast<size_t>(index)];
}

namespace {
std::string Quoted(const std::string& name) { return "'" + name + "'"; }
std::string Hashed(int32_t id) { return "with hash " + std::to_string(id); }
}  // namespace

using PT = AnimatorControllerParameterType;

void Animator::SetFloat(const std::string& name, float value) {
    if (Value* v = ValueOf(StringToHash(name), PT::Float, Quoted(name))) v->f = value;
}
void Animator::SetFloat(int32_t id, float value) {
    if (Value* v = ValueOf(id, PT::Float, Hashed(id))) v->f = value;
}
float Animator::GetFloat(const std::string& name) const {
    const Value* v = ValueOf(StringToHash(name), PT::Float, Quoted(name));
    return v ? v->f : 0.0f;
}
float Animator::GetFloat(int32_t id) const {
    const Value* v = ValueOf(id, PT::Float, Hashed(id));
    return v ? v->f : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (Value* v = ValueOf(StringToHash(name), PT::Int, Quoted(name))) v->i = value;
}
void Animator::SetInteger(int32_t id, int value) {
    if (Value* v = ValueOf(id, PT::Int, Hashed(id))) v->i = value;
}
int Animator::GetInteger(const std::string& name) const {
    const Value* v = ValueOf(StringToHash(name), PT::Int, Quoted(name));
    return v ? v->i : 0;
}
int Animator::GetInteger(int32_t id) const {
    const Value* v = ValueOf(id, PT::Int, Hashed(id));
    return v ? v->i : 0;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (Value* v = ValueOf(StringToHash(name), PT::Bool, Quoted(name))) v->b = value;
}
void Animator::SetBool(int32_t id, bool value) {
    if (Value* v = ValueOf(id, PT::Bool, Hashed(id))) v->b = value;
}
bool Animator::GetBool(const std::string& name) const {
    const Value* v = ValueOf(StringToHash(name), PT::Bool, Quoted(name));
    return v && v->b;
}
bool Animator::GetBool(int32_t id) const {
    const Value* v = ValueOf(id, PT::Bool, Hashed(id));
    return v && v->b;
}
void Animator::SetTrigger(const std::string& name) {
    // The trigger stays set across frames until Fire uses it up, or until ResetTrigger, SetBool or
    // Restart clears it.
    if (Value* v = ValueOf(StringToHash(name), PT::Trigger, Quoted(name))) v->b = true;
}
void Animator::SetTrigger(int32_t id) {
    if (Value* v = ValueOf(id, PT::Trigger, Hashed(id))) v->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (Value* v = ValueOf(StringToHash(name), PT::Trigger, Quoted(name))) v->b = false;
}
void Animator::ResetTrigger(int32_t id) {
    if (Value* v = ValueOf(id, PT::Trigger, Hashed(id))) v->b = false;
}

// ---- states ----

int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

std::string Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return controller_->layers[static_cast<size_t>(layer)].name;
}

bool Animator::HasState(int layer, int32_t stateHash) const {
    if (layer < 0 || layer >= layerCount()) return false;
    return controller_->layers[static_cast<size_t>(layer)].FindState(stateHash) >= 0;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int32_t stateHash, int layer, float normalizedTime) {
    LoadController();
    // A negative layer means the first layer that has the state. If none has it, layer stays
    // negative and HasState below refuses it.
    if (layer < 0)
        for (int i = 0; i < layerCount() && layer < 0; ++i)
            if (HasState(i, stateHash)) layer = i;
    if (!HasState(layer, stateHash)) {
        Log::Warning("Animator of '" + gameObject()->Path() + "': no state with hash " + std::to_string(stateHash) +
                     " to play");
        return;
    }
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    const int state = controller_->layers[static_cast<size_t>(layer)].FindState(stateHash);
    // Cancels a running transition, even if the state asked for is already current and the call
    // returns below.
    run.next = Playing{};
    // kKeepTime leaves the current state running where it is; any other state starts at 0.
    if (normalizedTime == kKeepTime) {
        if (run.current.state == state) return;
        normalizedTime = 0;
    }
    if (!std::isfinite(normalizedTime)) normalizedTime = 0;
    // Marked fresh, so an event exactly at the starting time is met by the next move.
    run.current = Playing{state, normalizedTime, true};
}

AnimatorStateInfo Animator::Info(int layer, const Playing& playing) const {
    AnimatorStateInfo info;
    // An unused next has a negative state, so asking for the next state outside a transition gives
    // the default info.
    if (layer < 0 || layer >= layerCount() || playing.state < 0) return info;
    const AnimatorState& s = controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(playing.state)];
    info.fullPathHash = info.nameHash = s.fullPathHash;
    info.shortNameHash = s.nameHash;
    info.tagHash = s.tagHash;
    // Not wrapped: a loop a quarter into its third pass reports 2.25.
    info.normalizedTime = playing.time;
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return layer >= 0 && layer < layerCount() ? Info(layer, layers_[static_cast<size_t>(layer)].current) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    return layer >= 0 && layer < layerCount() ? Info(layer, layers_[static_cast<size_t>(layer)].next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].next.state >= 0;
}

// ---- advancing ----

void Animator::Advance(float dt, float) {
    if (!controller_) return;
    const float step = dt * speed;
    due_.clear();
    for (int i = 0; i < layerCount(); ++i) AdvanceLayer(i, step);
    if (due_.empty()) return;
    // Handlers run after every layer has moved; one may destroy the object or swap the controller.
    const std::vector<DueEvent> due = std::move(due_);
    // A moved-from vector has no promised content, so it is emptied explicitly before handlers
    // run.
    due_.clear();
    Ref<GameObject> object(gameObject());
    for (const DueEvent& e : due) {
        if (!object || !object->activeInHierarchy()) break;
        object->SendMessage(e.function, e.argument);
    }
}

void Animator::AdvanceLayer(int index, float dt) {
    const AnimatorControllerLayer& layer = controller_->layers[static_cast<size_t>(index)];
    LayerRun& run = layers_[static_cast<size_t>(index)];
    const AnimatorState& current = layer.states[static_cast<size_t>(run.current.state)];
    // Moves before testing transitions, so exit times see this frame's time. A destination chosen
    // below first moves on the next frame.
    Move(current, run.current, dt);
    if (run.next.state >= 0) {
        Move(layer.states[static_cast<size_t>(run.next.state)], run.next, dt);
        // Counted by size, so a transition also finishes when speed is negative. The step includes
        // the animator's speed: at speed 2, a 0.5 second transition takes 0.25 seconds of scaled
        // time.
        run.transitionElapsed += std::fabs(dt);
        if (run.transitionElapsed >= run.transitionDuration) {
            // The destination keeps the time it gained during the transition. Its own transitions
            // are first tested next frame, because the layer returns below.
            run.current = run.next;
            run.next = Playing{};
        }
        return;
    }
    // The first transition that passes wins, any-state ones before the state's own, so list order
    // is priority.
    for (const auto& t : layer.anyStateTransitions)
        if (ConditionsHold(t) && ExitTimeReached(t, current, run.current.time)) return Fire(run, layer, t);
    for (const auto& t : current.transitions)
        if (ConditionsHold(t) && ExitTimeReached(t, current, run.current.time)) return Fire(run, layer, t);
}

void Animator::Move(const AnimatorState& state, Playing& playing, float dt) {
    const float from = playing.time;
    // Seconds become passes: a step of 0.1 at speed 1 in a state of length 0.5 adds 0.2.
    const float to = from + dt * state.speed / state.length;
    const bool inclusive = playing.fresh;
    playing.time = to;
    // A step of 0, as in a paused frame, must not use up the fresh mark, or an event at the
    // starting time would be lost.
    if (dt != 0.0f) playing.fresh = false;
    // Backward moves send nothing. The second case serves a fresh state whose own speed is 0: it
    // stands still but still meets an event at its start.
    if (state.events.empty() || !(to > from || (inclusive && to == from && dt != 0.0f))) return;
    // Events of pass k sit at k + time / length; a non-looping clip has one pass.
    const float lastPass = state.loop ? std::floor(to) : 0.0f;
    // With length 2, an event at 0.5 sits at 0.25 of a pass. A looping step from 0.9 to 1.3 tries
    // passes 0 and 1 and sends it for 1.25. A non-looping state that has reached 1 has no pass
    // left, though its time runs on.
    float pass = std::max(0.0f, std::floor(from));
    for (int n = 0; pass <= lastPass && n < kMaxPassesPerFrame; pass += 1.0f, ++n)
        for (const AnimationEvent& e : state.events) {
            const float at = pass + e.time / state.length;
            if ((at > from || (inclusive && at == from)) && at <= to) due_.push_back({e.functionName, e.argument});
        }
}

bool Animator::ConditionsHold(const AnimatorStateTransition& transition) const {
    // Conditions are joined by "and"; an empty list holds, which leaves the exit time as the sole
    // gate.
    for (const AnimatorCondition& c : transition.conditions) {
        const Value& v = values_[static_cast<size_t>(c.parameter)];
        const auto type = controller_->parameters[static_cast<size_t>(c.parameter)].type;
        const float number = type == PT::Int ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = v.b; break;
            case AnimatorConditionMode::IfNot: holds = !v.b; break;
            case AnimatorConditionMode::Greater: holds = number > c.threshold; break;
            case AnimatorConditionMode::Less: holds = number < c.threshold; break;
            case AnimatorConditionMode::Equals: holds = static_cast<float>(v.i) == c.threshold; break;
            case AnimatorConditionMode::NotEqual: holds = static_cast<float>(v.i) != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorStateTransition& transition, const AnimatorState& state, float time) const {
    if (!transition.hasExitTime) return true;
    // Below 1, a loop gets a chance in each pass: with exit time 0.75, time 2.8 passes (0.8) and
    // 3.1 does not (0.1). From 1 upwards, or without looping, total time counts, so 1.5 means one
    // and a half passes.
    if (state.loop && transition.exitTime < 1.0f) return time - std::floor(time) >= transition.exitTime;
    return time >= transition.exitTime;
}

void Animator::Fire(LayerRun& run, const AnimatorControllerLayer& layer, const AnimatorStateTransition& transition) {
    // Uses up the triggers this transition asked for, and no others. It happens here, not in
    // ConditionsHold, so a transition that fails another test leaves them set. Layers share
    // values_, so a later layer sees them cleared in the same frame.
    for (const AnimatorCondition& c : transition.conditions)
        if (controller_->parameters[static_cast<size_t>(c.parameter)].type == PT::Trigger)
            values_[static_cast<size_t>(c.parameter)].b = false;
    const AnimatorState& source = layer.states[static_cast<size_t>(run.current.state)];
    // Without a fixed duration the number is a share of the source's length: 0.25 of a 2 second
    // state gives 0.5 seconds.
    const float duration = transition.hasFixedDuration ? transition.duration : transition.duration * source.length;
    const Playing destination{transition.destination, transition.offset, true};
    // Switches at once and leaves next unused, so IsInTransition does not report such a change.
    if (duration <= 0.0f) {
        run.current = destination;
        return;
    }
    run.next = destination;
    run.transitionElapsed = 0;
    run.transitionDuration = duration;
}

}  // namespace korv::engine
