#pragma once
// The engine's own seedable random numbers (xorshift128), separate from the
// rules' generator: visual variety must never shift a battle's draws.

#include <cstdint>

#include "engine/maths/Vector.h"

namespace korv::engine {

struct Random {
    static void InitState(uint32_t seed);
    // min inclusive, max exclusive; min when max <= min.
    static int Range(int min, int max);
    // Both ends inclusive.
    static float Range(float min, float max);
    // 0 to 1, both inclusive.
    static float value();
    // A point inside the sphere of radius 1.
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
};

}  // namespace korv::engine
