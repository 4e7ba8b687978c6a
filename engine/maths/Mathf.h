#pragma once
// Single-precision helpers of the engine's maths.

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/Numbers.h"

namespace korv::engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    // The smallest positive float (denormals included).
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Abs(float v) { return std::fabs(v); }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Sqrt(float v) { return std::sqrt(v); }
    static float Sin(float v) { return std::sin(v); }
    static float Cos(float v) { return std::cos(v); }
    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where v lies between a and b, clamped to 0..1 (0 when a equals b).
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }

    // Equal within a tolerance that scales with the operands.
    static bool Approximately(float a, float b) {
        return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // Halves round to even; NaN and out-of-range values follow the project's int conversion rule.
    static int32_t RoundToInt(float v) { return korv::RoundToInt(static_cast<double>(v)); }
    static int32_t FloorToInt(float v) { return korv::ToInt32(std::floor(static_cast<double>(v))); }
    static int32_t CeilToInt(float v) { return korv::ToInt32(std::ceil(static_cast<double>(v))); }
    static float Round(float v) { return static_cast<float>(korv::RoundHalfEven(static_cast<double>(v))); }

    static float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    // v wrapped into 0..length.
    static float Repeat(float v, float length) { return Clamp(v - std::floor(v / length) * length, 0.0f, length); }
    static float PingPong(float v, float length) {
        v = Repeat(v, length * 2.0f);
        return length - Abs(v - length);
    }
    // The shortest difference between two angles in degrees (-180..180).
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        return delta > 180.0f ? delta - 360.0f : delta;
    }

    // A critically damped spring towards target; velocity is kept between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = Infinity);
};

}  // namespace korv::engine
