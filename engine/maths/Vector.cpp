/*
 * Holds the longer Vector3 operations: stepping, angles and text.
 */
#include "engine/maths/Vector.h"

#include "core/Numbers.h"

namespace korv::engine {

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    Vector3 delta = target - current;
    float distance = delta.magnitude();
    // Returns the target itself, so repeated steps arrive exactly instead of overshooting.
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta / distance * maxDistance;
}

float Vector3::Angle(Vector3 a, Vector3 b) {
    float denominator = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would give NaN.
    float cosine = Mathf::Clamp(Dot(a, b) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

std::string Vector3::ToString() const {
    return "(" + FloatToString(x) + ", " + FloatToString(y) + ", " + FloatToString(z) + ")";
}

}  // namespace korv::engine
