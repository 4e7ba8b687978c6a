/*
 * Reads and writes clip lists as JSON, and plays the clips as named timers that send messages. The
 * public clips vector holds the definitions, while states_ holds a play state per clip in the same
 * order, rebuilt by SyncStates. Play and Stop just set a state's flag and time; AnimationSystem
 * calls Advance to move them. CollectEvents queues pointers to the events passed, and Advance
 * sends copies once the states have moved.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"

namespace korv::engine {

// A clip without events gets no "events" key, and an event without a number, bool or string gets
// no "argument"; Load accepts both gaps and leaves the defaults.
nlohmann::json FieldCodec<std::vector<AnimationClip>>::Dump(const std::vector<AnimationClip>& v) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& c : v) {
        nlohmann::json clip = {{"name", c.name}, {"length", c.length}, {"wrapMode", EnumToString(c.wrapMode)}};
        if (!c.events.empty()) {
            nlohmann::json events = nlohmann::json::array();
            for (const auto& e : c.events) {
                nlohmann::json event = {{"time", e.time}, {"function", e.functionName}};
                if (const auto* d = std::get_if<double>(&e.argument)) event["argument"] = *d;
                if (const auto* b = std::get_if<bool>(&e.argument)) event["argument"] = *b;
                if (const auto* t = std::get_if<std::string>(&e.argument)) event["argument"] = *t;
                events.push_back(std::move(event));
            }
            clip["events"] = std::move(events);
        }
        out.push_back(std::move(clip));
    }
    return out;
}

void FieldCodec<std::vector<AnimationClip>>::Load(std::vector<AnimationClip>& v, const nlohmann::json& j,
                                                  const FieldContext&) {
    if (!j.is_array()) ThrowFieldType("an array of clips", j);
    // Filled aside and moved into v at the end, so a throw halfway leaves the old clips in place.
    std::vector<AnimationClip> clips;
    for (const auto& c : j) {
        if (!c.is_object()) ThrowFieldType("a clip object", c);
        AnimationClip clip;
        auto name = c.find("name");
        if (name == c.end() || !name->is_string()) throw FieldError("a clip needs a name");
        clip.name = name->get<std::string>();
        // A missing length keeps the default of 1. It must be settled before the events, whose
        // times are checked against it.
        if (auto length = c.find("length"); length != c.end()) clip.length = FiniteNumber<float>(*length);
        if (!(clip.length > 0.0f)) throw FieldError("clip '" + clip.name + "': expected a length above 0");
        if (auto mode = c.find("wrapMode"); mode != c.end())
            if (!mode->is_string() || !EnumTryParse(mode->get<std::string>(), clip.wrapMode))
                throw FieldError("clip '" + clip.name + "': unknown wrap mode " + mode->dump());
        if (auto events = c.find("events"); events != c.end()) {
            if (!events->is_array()) throw FieldError("clip '" + clip.name + "': expected an array of events");
            for (const auto& e : *events) {
                const std::string where = "clip '" + clip.name + "' event " + std::to_string(clip.events.size());
                if (!e.is_object()) throw FieldError(where + ": expected an object");
                AnimationEvent event;
                auto time = e.find("time");
                if (time == e.end()) throw FieldError(where + ": needs a time");
                event.time = FiniteNumber<float>(*time);
                if (event.time < 0.0f || event.time > clip.length)
                    throw FieldError(where + ": expected a time within the clip's length");
                auto function = e.find("function");
                if (function == e.end() || !function->is_string() || function->get<std::string>().empty())
                    throw FieldError(where + ": needs a function name");
                event.functionName = function->get<std::string>();
                // Null counts as missing. Numbers pass through float before widening to double, so
                // 0.1 is stored as about 0.1000000015.
                if (auto a = e.find("argument"); a != e.end() && !a->is_null()) {
                    if (a->is_boolean()) event.argument = a->get<bool>();
                    else if (a->is_string()) event.argument = a->get<std::string>();
                    else if (a->is_number()) event.argument = static_cast<double>(FiniteNumber<float>(*a));
                    else throw FieldError(where + ": expected a number, a text or true or false as its argument");
                }
                clip.events.push_back(std::move(event));
            }
        }
        clips.push_back(std::move(clip));
    }
    v = std::move(clips);
}

void Animation::RegisterType() {
    ComponentTypes::Register<Animation>("Animation")
        .Field("clip", &Animation::clip)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("wrapMode", &Animation::wrapMode)
        .Field("clips", &Animation::clips);
}

// A replaced clip keeps its position in the list. SyncStates is called even then, because the size
// check in GetState cannot notice a change that keeps the count.
void Animation::AddClip(const AnimationClip& c) {
    for (auto& existing : clips)
        if (existing.name == c.name) {
            existing = c;
            SyncStates();
            return;
        }
    clips.push_back(c);
    SyncStates();
}

// Rebuilds states_ by clip name: time, speed, weight, blend mode and enabled carry over, while
// length and wrap mode are taken afresh. States of removed clips vanish, and pointers from
// GetState or GetStateAt become invalid.
void Animation::SyncStates() {
    std::vector<AnimationState> states;
    for (const auto& c : clips) {
        AnimationState s;
        for (const auto& old : states_)
            if (old.name == c.name) s = old;
        s.name = c.name;
        s.length = c.length;
        // If the player's own mode is Default too, Default stays and Advance treats it as Once.
        s.wrapMode = c.wrapMode == WrapMode::Default ? wrapMode : c.wrapMode;
        states.push_back(std::move(s));
    }
    states_ = std::move(states);
}

AnimationState* Animation::GetState(const std::string& name) {
    // Catches clips added to or removed from the public vector directly; an edit that keeps the
    // count goes unnoticed here.
    if (states_.size() != clips.size()) SyncStates();
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

AnimationState* Animation::GetStateAt(int index) {
    if (states_.size() != clips.size()) SyncStates();
    if (index < 0 || index >= static_cast<int>(states_.size())) return nullptr;
    return &states_[static_cast<size_t>(index)];
}

bool Animation::Play() { return Play(clip); }

bool Animation::Play(const std::string& name) {
    // Looked up before the others are stopped, so an unknown name leaves what is playing
    // untouched.
    AnimationState* state = GetState(name);
    if (!state) {
        Log::Warning("Animation of '" + gameObject()->Path() + "': no clip '" + name + "' to play");
        return false;
    }
    for (auto& s : states_)
        if (&s != state && s.enabled) {
            s.enabled = false;
            s.time = 0;
        }
    state->enabled = true;
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s.enabled = false;
        s.time = 0;
    }
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = GetState(name)) {
        s->enabled = false;
        s->time = 0;
    }
}

void Animation::Rewind() {
    for (auto& s : states_) s.time = 0;
}

void Animation::Rewind(const std::string& name) {
    if (AnimationState* s = GetState(name)) s->time = 0;
}

bool Animation::isPlaying() const {
    for (const auto& s : states_)
        if (s.enabled) return true;
    return false;
}

bool Animation::IsPlaying(const std::string& name) const {
    for (const auto& s : states_)
        if (s.name == name) return s.enabled;
    return false;
}

void Animation::CollectEvents(const AnimationState& state, float from, float to) {
    // No events are met when time stands still or runs backwards, as with a negative speed.
    if (!(to > from) || !(state.length > 0.0f)) return;
    const AnimationClip* clipOf = nullptr;
    for (const auto& c : clips)
        if (c.name == state.name) clipOf = &c;
    if (!clipOf || clipOf->events.empty()) return;
    // Pass k of a clip meets an event at k * length + its time; only a repeating clip has more than one.
    const bool repeats = state.wrapMode == WrapMode::Loop || state.wrapMode == WrapMode::PingPong;
    const float lastPass = repeats ? std::floor(to / state.length) : 0.0f;
    // With length 2, a looping step from 3.5 to 4.5 tries passes 1 and 2: an event at 0.25 lies at
    // 2.25, outside, and at 4.25, inside. A clip that does not repeat has no pass left once from
    // reaches its length. Passes beyond 1000 in one step are dropped.
    float pass = std::max(0.0f, std::floor(from / state.length));
    for (int n = 0; pass <= lastPass && n < 1000; pass += 1.0f, ++n)
        for (const AnimationEvent& e : clipOf->events) {
            const float at = pass * state.length + e.time;
            // Open at from and closed at to, so an event on a frame boundary is not sent by both
            // frames. The extra test admits an event at 0 when the clip starts there.
            if ((at > from || (from == 0.0f && at == 0.0f)) && at <= to) due_.push_back(&e);
        }
}

void Animation::Advance(float dt, float) {
    due_.clear();
    for (auto& s : states_) {
        if (!s.enabled) continue;
        const float from = s.time;
        s.time += dt * s.speed;
        // Must run before the reset below: at length 0.5, a step from 0.45 to 0.55 still meets an
        // event at 0.5.
        CollectEvents(s, from, s.time);
        const bool once = s.wrapMode == WrapMode::Once || s.wrapMode == WrapMode::Default;
        if (once && (s.time >= s.length || s.time < 0.0f)) {
            s.enabled = false;
            s.time = 0;
        }
    }
    if (due_.empty()) return;
    // A handler may change the clips or destroy the object: send copies, and stop once it is gone.
    std::vector<std::pair<std::string, MessageArg>> due;
    for (const AnimationEvent* e : due_) due.emplace_back(e->functionName, e->argument);
    due_.clear();
    Ref<GameObject> object(gameObject());
    for (const auto& [function, argument] : due) {
        // Events left when the object is destroyed or deactivated are dropped, not kept for later.
        // The loop uses locals alone, as this component may be gone too.
        if (!object || !object->activeInHierarchy()) break;
        object->SendMessage(function, argument);
    }
}

void Animation::Awake() { SyncStates(); }

void Animation::OnEnable() {
    // Joins once and stays a member; AnimationSystem skips it while disabled.
    if (joined_) return;
    joined_ = true;
    AnimationSystem::Of(gameObject()->world()).Add(*this, *this, AnimationSystem::Group::LegacyClips);
}

void Animation::Start() {
    if (playAutomatically && !clip.empty()) Play();
}

}  // namespace korv::engine
