#pragma once
// The part of the game's shared helpers (GameUtils) that needs nothing of the
// game: the device and server clocks in milliseconds since 0001-01-01 UTC, day
// numbers (days start at UTC midnight), the one shared random-number generator,
// MD5 digests, growing an array and clamping. GameUtils (account/GameUtils.h)
// holds all of this too; lower layers call it by this part's name.

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/RandomSource.h"

class GameUtilsCore {
public:
    // Random numbers, all from the shared generator.
    // [0, max); 0 when max is 0 (without a draw); a negative max throws ArgumentOutOfRangeException.
    static int32_t Random(int32_t max);
    // [0, 2147483647).
    static int32_t Random();
    // [min, max); min when they are equal (without a draw); min above max throws ArgumentOutOfRangeException.
    static int32_t RandomRange(int32_t min, int32_t max);
    // A uniform fraction in [0, 1) times max.
    static float Random(float max);

    // The shared generator: seeded from the clock when first used.
    static korv::IRandomSource& Rnd();
    // Restarts the generator with a seed: the same seed gives the same sequence.
    static void Seed(int32_t seed);
    // Draws from another source (a ScriptedRandom in tests) that the caller keeps
    // alive; null goes back to the shared generator. Returns the source installed before.
    static korv::IRandomSource* SetRandomSource(korv::IRandomSource* source);

    // Clocks and days.
    static int64_t CurrentTime();
    static int64_t CurrentTimeLocal();
    static int64_t CurrentServerTime();
    static int64_t TimeTillNextDay();
    static int64_t TimeTillNextServerDay();
    static int32_t CurrentDay();
    static int32_t CurrentServerDay();
    // day x 86400: seconds, not milliseconds.
    static int64_t DayToTimeInSeconds(int32_t day);

    // MD5 digests.
    static std::vector<uint8_t> CalculateMD5Hash(std::span<const uint8_t> inputBytes);
    // The sum of the 16 digest bytes (0 to 4080).
    static int32_t CalculateMD5HashInt(std::span<const uint8_t> inputBytes);
    // 32 upper-case hexadecimal digits.
    static std::string CalculateMD5HashString(std::span<const uint8_t> inputBytes);

    // Appends item: the array grows by one element.
    template <class T>
    static void AddToArray(T item, std::vector<T>& array) {
        array.push_back(std::move(item));
    }

    // max when value is above max, else min when value is below min, else value;
    // the upper bound is tested first.
    template <class T>
    static T Clamp(T value, T min, T max) {
        if (max < value) return max;
        if (value < min) return min;
        return value;
    }

private:
    static int32_t TimeInMilisToDay(int64_t time);
};

// Draws from a source for the lifetime of a scope.
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(korv::IRandomSource& source) : previous_(GameUtilsCore::SetRandomSource(&source)) {}
    ~ScopedRandomSource() { GameUtilsCore::SetRandomSource(previous_); }
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

private:
    korv::IRandomSource* previous_;
};
