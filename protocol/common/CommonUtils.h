#pragma once
// The common library's general helpers: random numbers from a generator of its
// own, MD5 digests, growing an array and clamping.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "rules/board/GameUtils.h"
#include "core/RandomSource.h"

namespace KorvaneCommon::Utils {

class CommonUtils {
public:
    // [0, max); 0 when max is 0; a negative max throws ArgumentOutOfRangeException.
    static int32_t Random(int32_t max);
    // [min, max); min when they are equal; min above max throws ArgumentOutOfRangeException.
    static int32_t RandomRange(int32_t min, int32_t max);
    // The generator's fraction in [0, 1) as a float, times max.
    static float Random(float max);

    static std::vector<uint8_t> CalculateMD5Hash(std::span<const uint8_t> inputBytes) {
        return GameUtils::CalculateMD5Hash(inputBytes);
    }
    static int32_t CalculateMD5HashInt(std::span<const uint8_t> inputBytes) {
        return GameUtils::CalculateMD5HashInt(inputBytes);
    }
    static std::string CalculateMD5HashString(std::span<const uint8_t> inputBytes) {
        return GameUtils::CalculateMD5HashString(inputBytes);
    }
    template <class T>
    static void AddToArray(T item, std::vector<T>& array) {
        GameUtils::AddToArray(std::move(item), array);
    }
    // The upper bound is tested first.
    template <class T>
    static T Clamp(T value, T min, T max) {
        return GameUtils::Clamp(value, min, max);
    }

    // Draws from another source (tests); null goes back to the class's own generator.
    static korv::IRandomSource* SetRandomSource(korv::IRandomSource* source);
};

}  // namespace KorvaneCommon::Utils
