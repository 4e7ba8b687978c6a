#pragma once
// A curve of keys (time, value, in and out tangents) evaluated by cubic
// Hermite segments; outside its keys it clamps, loops or ping-pongs.

#include <vector>

#include "core/EnumNames.h"

namespace korv::engine {

// How time outside a curve's or clip's range maps into it.
KORV_ENUM(WrapMode, int, Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8)

struct Keyframe {
    float time = 0, value = 0;
    // Slopes (value per second) arriving at and leaving the key.
    float inTangent = 0, outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0, float out = 0) : time(t), value(v), inTangent(in), outTangent(out) {}
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends, smooth in between.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // The curve's value at a time; 0 for a curve without keys.
    float Evaluate(float time) const;

    // Adds a key in time order; returns its index, or -1 when a key already has that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void RemoveKey(int index);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    // Once, ClampForever and Default hold the end value.
    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace korv::engine
