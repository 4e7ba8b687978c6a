/*
 * Builds and evaluates keyed curves. Keys enter through AddKey, which keeps their times sorted and
 * unique; Evaluate needs that for its binary search and for segments of non-zero length. Time
 * outside the keys is first mapped into their range, then the segment around it is blended.
 */
#include "engine/maths/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/maths/Mathf.h"

namespace korv::engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    // Keys may come in any order; of two with the same time the first is kept.
    for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero; AddKey then refuses the second key and the curve holds
    // valueStart.
    float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // The tangents default to 0, which makes both ends flat.
    return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value}, {timeEnd, value}});
}

int AnimationCurve::AddKey(Keyframe key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) return -1;
    auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

namespace {

float WrapTime(float time, float start, float end, WrapMode mode) {
    float span = end - start;
    if (span <= 0.0f) return start;
    // With keys from 1 to 3, time 3.5 loops to 1.5, while ping-pong runs back to 2.5.
    if (mode == WrapMode::Loop) return start + Mathf::Repeat(time - start, span);
    if (mode == WrapMode::PingPong) return start + Mathf::PingPong(time - start, span);
    return Mathf::Clamp(time, start, end);
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    float dt = b.time - a.time;
    float t = (time - a.time) / dt;
    float t2 = t * t, t3 = t2 * t;
    float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    // An infinite tangent makes a step: the segment holds the first key's value.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    // Tangents are slopes per second but t runs from 0 to 1, so they are scaled by dt. Halfway,
    // the weights are 0.5, 0.125, 0.5 and -0.125.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    if (keys_.size() == 1) return first.value;
    if (time < first.time) time = WrapTime(time, first.time, last.time, preWrapMode);
    else if (time > last.time) time = WrapTime(time, first.time, last.time, postWrapMode);
    // Finds the first key strictly later than time, so a time exactly on a key starts the segment
    // leaving it, and one on the last key finds none.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys_.end()) return last.value;
    if (next == keys_.begin()) return first.value;
    return Hermite(*(next - 1), *next, time);
}

}  // namespace korv::engine
