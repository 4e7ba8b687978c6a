/*
 * Reads colour and alpha from two independent key lists through one template, KeyValue. It relies
 * on SetKeys having sorted both lists by time, and Evaluate joins the two results.
 */
#include "engine/maths/Gradient.h"

#include <algorithm>

namespace korv::engine {

namespace {

// The value of sorted keys at t: before the first and after the last the end
// values; between two, blended or the later one.
template <class Key, class Value, class Get, class Mix>
Value KeyValue(const std::vector<Key>& keys, float t, bool fixed, Value none, Get get, Mix mix) {
    if (keys.empty()) return none;
    if (t <= keys.front().time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        // Passes over segments that end before t, so b is the first key at or after it.
        if (t > b.time) continue;
        // With keys at 0 and 0.5, a t of 0.2 already takes the value of the key at 0.5.
        if (fixed) return get(b);
        const float span = b.time - a.time;
        // With keys at 0.2 and 0.6, a t of 0.3 blends a quarter of the way.
        return span <= 0 ? get(b) : mix(get(a), get(b), (t - a.time) / span);
    }
    return get(keys.back());
}

}  // namespace

Gradient::Gradient() : Gradient({{Color::white(), 0}, {Color::white(), 1}}, {{1, 0}, {1, 1}}) {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, Mode m) : mode(m) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    // The stable sort keeps the given order of keys that share a time, which makes a hard step:
    // the first of them ends the blend before it and the last starts the one after.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    const float t = std::clamp(time, 0.0f, 1.0f);
    const bool fixed = mode == Mode::Fixed;
    Color c = KeyValue(
        colorKeys_, t, fixed, Color::white(), [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float s) { return Color::Lerp(a, b, s); });
    // Replaces whatever alpha the colour keys carried.
    c.a = KeyValue(
        alphaKeys_, t, fixed, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float s) { return a + (b - a) * s; });
    return c;
}

}  // namespace korv::engine
