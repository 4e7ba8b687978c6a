/*
 * Maps progress from 0 to 1 onto an eased value. Evaluate fixes both ends exactly, then picks a
 * formula; most families define only their in-curve, from which Out and InOut build the other two
 * by mirroring. Back and elastic curves leave the range 0..1 on the way, so callers must not rely
 * on it.
 */
#include "engine/tween/Easing.h"

#include <cmath>

namespace korv::engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// The overshoot of the back curves (about 10 % past the end).
constexpr float kBack = 1.70158f;

float OutBounce(float t) {
    // Four falling arcs of shrinking height.
    constexpr float k = 7.5625f, d = 2.75f;
    // Since k = d * d, this arc reaches 1 at t = 1 / d. Each later one is centred on its own low
    // point and also meets 1 at the joins: at t = 2 / d, 0.25 + 0.75.
    if (t < 1.0f / d) return k * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

// In-curves from their power; out and in-out curves are built from an in-curve.
float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
// Turns the curve half round about its middle: for the square at t = 0.25, 1 - 0.75 * 0.75 =
// 0.4375.
template <class In>
float Out(In in, float t) {
    return 1.0f - in(1.0f - t);
}
// Two half-size copies, the second turned round: the square gives 0.125 at 0.25 and 0.875 at 0.75.
// They meet at 0.5 because each in-curve ends at 1.
template <class In>
float InOut(In in, float t) {
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float InSine(float t) { return 1.0f - std::cos(t * kPi / 2.0f); }
// Starts at 2^-10, about 0.001, not at 0; Evaluate's early return supplies the exact start.
float InExpo(float t) { return std::pow(2.0f, 10.0f * (t - 1.0f)); }
// Needs t within -1..1, or the root is of a negative number; Evaluate, Out and InOut keep to 0..1.
float InCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
// Below 0 until t is about 0.63 (kBack / (kBack + 1)), which makes the mirrored out-curve pass 1.
float InBack(float t) { return t * t * ((kBack + 1.0f) * t - kBack); }
float InElastic(float t) {
    // A sine wave of period 0.3 whose amplitude grows towards the end.
    constexpr float period = 0.3f;
    // The shift by a quarter period makes the sine -1 at t = 1, so the curve ends at 1.
    return -std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.0f - period / 4.0f) * (2.0f * kPi) / period);
}
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    // Written as a negation so that NaN also gives 0.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    auto quad = [](float x) { return Power(x, 2); };
    auto cubic = [](float x) { return Power(x, 3); };
    auto quart = [](float x) { return Power(x, 4); };
    auto quint = [](float x) { return Power(x, 5); };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return InSine(t);
        case Ease::OutSine: return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine: return 0.5f * (1.0f - std::cos(kPi * t));
        case Ease::InQuad: return quad(t);
        case Ease::OutQuad: return Out(quad, t);
        case Ease::InOutQuad: return InOut(quad, t);
        case Ease::InCubic: return cubic(t);
        case Ease::OutCubic: return Out(cubic, t);
        case Ease::InOutCubic: return InOut(cubic, t);
        case Ease::InQuart: return quart(t);
        case Ease::OutQuart: return Out(quart, t);
        case Ease::InOutQuart: return InOut(quart, t);
        case Ease::InQuint: return quint(t);
        case Ease::OutQuint: return Out(quint, t);
        case Ease::InOutQuint: return InOut(quint, t);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return Out(InExpo, t);
        case Ease::InOutExpo: return InOut(InExpo, t);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return Out(InCirc, t);
        case Ease::InOutCirc: return InOut(InCirc, t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return Out(InBack, t);
        case Ease::InOutBack: return InOut(InBack, t);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return Out(InElastic, t);
        case Ease::InOutElastic: return InOut(InElastic, t);
        case Ease::InBounce: return InBounce(t);
        // Here the out-curve is the basic one, and InBounce is its mirror.
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(InBounce, t);
    }
    // Reached only by a value that is none of the cases; it is treated as linear.
    return t;
}

}  // namespace korv::engine
