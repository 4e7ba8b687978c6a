/*
 * Draws numbers, ranges and points from one shared xorshift state. Every draw advances that state
 * through Next, so an extra draw shifts all later results. Without InitState the sequence starts
 * from fixed words and is the same on each run.
 */
#include "engine/maths/Random.h"

namespace korv::engine {

namespace {

struct State {
    uint32_t x = 123456789, y = 362436069, z = 521288629, w = 88675123;
};

State& S() {
    static State state;
    return state;
}

uint32_t Next() {
    State& s = S();
    uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

}  // namespace

void Random::InitState(uint32_t seed) {
    // Spread the seed over the four words (each step of a 32-bit LCG); never all zero.
    State& s = S();
    s.x = seed;
    s.y = s.x * 1812433253u + 1u;
    s.z = s.y * 1812433253u + 1u;
    s.w = s.z * 1812433253u + 1u;
    if ((s.x | s.y | s.z | s.w) == 0) s.w = 1;
}

int Random::Range(int min, int max) {
    // An empty range returns without drawing, so the sequence does not move.
    if (max <= min) return min;
    // Widened because max - min can exceed an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

// 23 bits convert to float exactly, so both 0 and 1 can come up.
float Random::value() { return static_cast<float>(Next() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

Vector3 Random::insideUnitSphere() {
    // Points in the cube's corners are redrawn, which keeps the density even; the number of draws
    // therefore varies.
    while (true) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 Random::insideUnitCircle() {
    while (true) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace korv::engine
