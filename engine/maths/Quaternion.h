#pragma once
// Rotations. Euler angles are in degrees and applied Z first, then X, then Y
// (roll, pitch, yaw); they read back in 0..360.

#include <cmath>

#include "engine/maths/Vector.h"

namespace korv::engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The rotation whose forward is `forward` and whose up is as close to `up` as it can be.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static Quaternion Normalize(Quaternion q);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    // Spherical interpolation along the shorter arc; t is clamped to 0..1.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    Vector3 eulerAngles() const;
    Quaternion normalized() const { return Normalize(*this); }

    Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(Vector3 v) const;
    // The same rotation (q and -q included) within a tiny tolerance.
    bool operator==(Quaternion o) const { return std::fabs(Dot(*this, o)) > 0.999999f; }
    bool operator!=(Quaternion o) const { return !(*this == o); }
};

}  // namespace korv::engine
