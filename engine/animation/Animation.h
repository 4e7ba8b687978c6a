#pragma once
// The legacy clip player: clips by name with their lengths and wrap modes;
// one clip plays at a time. It advances in the frame's animation phase on
// scaled time. A clip that plays once stops at its end and goes back to its
// start; looping, ping-pong and clamp-forever clips play until stopped.
// A clip's events call their message on the behaviours of the player's
// object that registered the name, once per pass over their time (again on
// every loop), after every clip has moved.
//
// Scene data: {"type": "Animation", "fields": {"clip": "Open", "playAutomatically": true,
//              "clips": [{"name": "Open", "length": 0.5, "wrapMode": "Once",
//                         "events": [{"time": 0.25, "function": "fxAtack", "argument": "TL"}]}]}}

#include <string>
#include <utility>
#include <vector>

#include "core/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/maths/AnimationCurve.h"

namespace korv::engine {

// How a clip's state mixes with the others: blended by weight, or added on top.
KORV_ENUM(AnimationBlendMode, int, Blend = 0, Additive = 1)

struct AnimationClip {
    AnimationClip() = default;
    AnimationClip(std::string clipName, float clipLength = 1, WrapMode mode = WrapMode::Default,
                  std::vector<AnimationEvent> clipEvents = {})
        : name(std::move(clipName)), length(clipLength), wrapMode(mode), events(std::move(clipEvents)) {}

    std::string name;
    float length = 1;
    WrapMode wrapMode = WrapMode::Default;
    // Calls at times of the clip (seconds from its start, within its length).
    std::vector<AnimationEvent> events;
};

// The play state of one clip.
struct AnimationState {
    std::string name;
    float length = 1;
    WrapMode wrapMode = WrapMode::Default;
    // Seconds since the clip's start.
    float time = 0;
    float speed = 1;
    // The state's share of the mix and how it mixes (kept as state: one clip is drawn at a time).
    float weight = 0;
    AnimationBlendMode blendMode = AnimationBlendMode::Blend;
    bool enabled = false;

    float normalizedTime() const { return length > 0.0f ? time / length : 0.0f; }
    void SetNormalizedTime(float t) { time = t * length; }
};

template <>
struct FieldCodec<std::vector<AnimationClip>> {
    static nlohmann::json Dump(const std::vector<AnimationClip>& v);
    static void Load(std::vector<AnimationClip>& v, const nlohmann::json& j, const FieldContext&);
    static void Copy(const std::vector<AnimationClip>& from, std::vector<AnimationClip>& to, const FieldContext&) {
        to = from;
    }
};

class Animation : public Behaviour, public IAnimated {
public:
    static void RegisterType();

    // The default clip.
    std::string clip;
    bool playAutomatically = true;
    // The wrap mode of clips whose own is Default (Default here: once).
    WrapMode wrapMode = WrapMode::Default;
    std::vector<AnimationClip> clips;

    // Adds a clip, or replaces the one of that name.
    void AddClip(const AnimationClip& clip);
    int GetClipCount() const { return static_cast<int>(clips.size()); }
    // Plays the clip and stops the others; a clip that plays goes on from where it is. False (logged) for an unknown clip.
    bool Play();
    bool Play(const std::string& name);
    // Stops, and rewinds, every clip or the one named.
    void Stop();
    void Stop(const std::string& name);
    // Back to the start, playing or not.
    void Rewind();
    void Rewind(const std::string& name);
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;
    // The clip's state; null for an unknown clip.
    AnimationState* GetState(const std::string& name);
    AnimationState* operator[](const std::string& name) { return GetState(name); }
    // The state of the clip at that position of the player's own order (its clip list); null out of range.
    AnimationState* GetStateAt(int index);

    void Advance(float dt, float unscaledDt) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void SyncStates();
    // Queues the events of the clip met in (from, to] of its time (from 0 itself at a fresh start).
    void CollectEvents(const AnimationState& state, float from, float to);

    std::vector<AnimationState> states_;
    std::vector<const AnimationEvent*> due_;
    bool joined_ = false;
};

}  // namespace korv::engine
