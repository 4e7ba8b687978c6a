/*
 * Computes smooth, repeatable 2D gradient noise in 0..1. The point is split into a lattice cell
 * and an offset inside it, the permutation table turns the four cell corners into hashes, and each
 * hash picks a gradient that is dotted with the offset from that corner. The four results are
 * blended along x, then along y, with eased weights. There is no state, so equal inputs give equal
 * noise.
 */
#include <cmath>

#include "engine/maths/Mathf.h"

namespace korv::engine {

namespace {

// The reference permutation of improved gradient noise, repeated to 512 entries.
const int kPermutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask wraps the index to 0..255, negative ones too (-1 becomes 255), so the pattern repeats
// every 256 cells.
int Perm(int i) { return kPermutation[i & 255]; }

// Eases 0..1 with zero slope at both ends, so neighbouring cells join without a crease; 0, 0.5 and
// 1 map to themselves.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// One of eight gradient directions in the plane, dotted with (x, y).
float CornerGradient(int hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
    // NaN and infinity have no cell and cannot be cast to int, so they get the middle value.
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    double fx = std::floor(static_cast<double>(x)), fy = std::floor(static_cast<double>(y));
    // Reduced before the cast, since the floor of a large float may not fit an int. For x = -0.25
    // the cell is -1 and the offset 0.75.
    int xi = static_cast<int>(std::fmod(fx, 256.0)), yi = static_cast<int>(std::fmod(fy, 256.0));
    float dx = static_cast<float>(x - fx), dy = static_cast<float>(y - fy);
    float u = Fade(dx), v = Fade(dy);
    int aa = Perm(Perm(xi) + yi), ab = Perm(Perm(xi) + yi + 1);
    int ba = Perm(Perm(xi + 1) + yi), bb = Perm(Perm(xi + 1) + yi + 1);
    // On a lattice point both offsets and both weights are 0, so the sum is 0 and the result is
    // 0.5.
    float bottom = LerpUnclamped(CornerGradient(aa, dx, dy), CornerGradient(ba, dx - 1, dy), u);
    float top = LerpUnclamped(CornerGradient(ab, dx, dy - 1), CornerGradient(bb, dx - 1, dy - 1), u);
    // The sum lies in -1..1; mapped to 0..1.
    return Clamp01((LerpUnclamped(bottom, top, v) + 1.0f) * 0.5f);
}

}  // namespace korv::engine
