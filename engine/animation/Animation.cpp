#include "engine/animation/Animation.h"

#include <cmath>

#include "core/Log.h"

namespace korv::engine {

nlohmann::json FieldCodec<std::vector<AnimationClip>>::Dump(const std::vector<AnimationClip>& v) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& c : v) out.push_back({{"name", c.name}, {"length", c.length}, {"wrapMode", EnumToString(c.wrapMode)}});
    return out;
}

void FieldCodec<std::vector<AnimationClip>>::Load(std::vector<AnimationClip>& v, const nlohmann::json& j,
                                                  const FieldContext&) {
    if (!j.is_array()) ThrowFieldType("an array of clips", j);
    std::vector<AnimationClip> clips;
    for (const auto& c : j) {
        if (!c.is_object()) ThrowFieldType("a clip object", c);
        AnimationClip clip;
        auto name = c.find("name");
        if (name == c.end() || !name->is_string()) throw FieldError("a clip needs a name");
        clip.name = name->get<std::string>();
        if (auto length = c.find("length"); length != c.end()) clip.length = FiniteNumber<float>(*length);
        if (!(clip.length > 0.0f)) throw FieldError("clip '" + clip.name + "': expected a length above 0");
        if (auto mode = c.find("wrapMode"); mode != c.end())
            if (!mode->is_string() || !EnumTryParse(mode->get<std::string>(), clip.wrapMode))
                throw FieldError("clip '" + clip.name + "': unknown wrap mode " + mode->dump());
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

void Animation::SyncStates() {
    std::vector<AnimationState> states;
    for (const auto& c : clips) {
        AnimationState s;
        for (const auto& old : states_)
            if (old.name == c.name) s = old;
        s.name = c.name;
        s.length = c.length;
        s.wrapMode = c.wrapMode == WrapMode::Default ? wrapMode : c.wrapMode;
        states.push_back(std::move(s));
    }
    states_ = std::move(states);
}

AnimationState* Animation::GetState(const std::string& name) {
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

void Animation::Advance(float dt, float) {
    for (auto& s : states_) {
        if (!s.enabled) continue;
        s.time += dt * s.speed;
        const bool once = s.wrapMode == WrapMode::Once || s.wrapMode == WrapMode::Default;
        if (once && (s.time >= s.length || s.time < 0.0f)) {
            s.enabled = false;
            s.time = 0;
        }
    }
}

void Animation::Awake() { SyncStates(); }

void Animation::OnEnable() {
    if (joined_) return;
    joined_ = true;
    AnimationSystem::Of(gameObject()->world()).Add(*this, *this, AnimationSystem::Group::LegacyClips);
}

void Animation::Start() {
    if (playAutomatically && !clip.empty()) Play();
}

}  // namespace korv::engine
