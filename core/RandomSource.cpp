/*
 * Draws random integers and fractions from a 64-bit state fixed by a seed, or from a queue filled
 * by a test. Each seeded draw goes through one 32-bit step that advances the state, so the number
 * and order of earlier draws decide what a later one gives. The scripted source checks each queued
 * value against the draw that asks for it. The helpers at the end work with either source and add
 * the ranges a plain draw refuses: empty ones and ones wider than int32.
 */
#include "core/RandomSource.h"

#include <string>

#include "core/Clock.h"
#include "core/Exceptions.h"
#include "core/Numbers.h"

namespace korv {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
// The stream of the reference generator's sample (sequence 54): (54 << 1) | 1.
constexpr uint64_t kIncrement = (54ULL << 1) | 1u;

[[noreturn]] void BadRange(int32_t maxExclusive) {
    throw ArgumentOutOfRangeException("maxExclusive must be at least 1, was " + std::to_string(maxExclusive));
}

}  // namespace

SeededRandom::SeededRandom(uint64_t seed) { Reseed(seed); }

void SeededRandom::Reseed(uint64_t seed) {
    // The seeding of the reference PCG32: step, add the seed, step.
    state_ = 0;
    // From state 0 this step leaves just the increment, 109, so the seed is added to 109 before
    // the last step multiplies it.
    NextUInt32();
    state_ += seed;
    NextUInt32();
}

uint32_t SeededRandom::NextUInt32() {
    // The output is made from the state before the step.
    uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // With rot 0 the mask turns a left shift by 32, undefined for a 32-bit value, into a shift by
    // 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int32_t SeededRandom::Next(int32_t maxExclusive) {
    if (maxExclusive < 1) BadRange(maxExclusive);
    const uint32_t bound = static_cast<uint32_t>(maxExclusive);
    // Reject the low values that would make some results more likely than others.
    const uint32_t threshold = (0u - bound) % bound;
    // For a bound of 10 the threshold is 6: outputs 0 to 5 are redrawn and the other 4294967290
    // divide evenly by 10. A power of two gives threshold 0 and never redraws.
    while (true) {
        uint32_t r = NextUInt32();
        if (r >= threshold) return static_cast<int32_t>(r % bound);
    }
}

int32_t SeededRandom::Next() { return Next(2147483647); }

double SeededRandom::NextDouble() {
    // 53 random bits from two outputs.
    uint64_t hi = NextUInt32() >> 5;  // 27 bits
    uint64_t lo = NextUInt32() >> 6;  // 26 bits
    // The joined bits are at most 2^53 - 1, which a double holds exactly, so the scaled result
    // stays below 1.
    return static_cast<double>((hi << 26) | lo) * (1.0 / 9007199254740992.0);
}

std::variant<int32_t, double> ScriptedRandom::Pop(const char* what) {
    if (queue_.empty())
        throw InvalidOperationException(std::string("Scripted random source has no value left for ") + what +
                                        " (draw #" + std::to_string(draws_ + 1) + ")");
    // The value leaves the queue before its kind and range are checked, so a draw that fails those
    // checks still uses it up and counts.
    auto v = queue_.front();
    queue_.pop_front();
    ++draws_;
    return v;
}

int32_t ScriptedRandom::Next(int32_t maxExclusive) {
    std::string what = "Next(" + std::to_string(maxExclusive) + ")";
    auto v = Pop(what.c_str());
    const int32_t* i = std::get_if<int32_t>(&v);
    if (!i) throw InvalidOperationException("Scripted random source holds a fraction where " + what + " was drawn");
    if (*i < 0 || *i >= maxExclusive)
        throw InvalidOperationException("Scripted random value " + std::to_string(*i) + " is outside [0, " +
                                        std::to_string(maxExclusive) + ") of " + what);
    return *i;
}

int32_t ScriptedRandom::Next() { return Next(2147483647); }

double ScriptedRandom::NextDouble() {
    auto v = Pop("NextDouble()");
    const double* d = std::get_if<double>(&v);
    if (!d) throw InvalidOperationException("Scripted random source holds an int where NextDouble() was drawn");
    // Written as a negated range so that NaN is refused too.
    if (!(*d >= 0.0 && *d < 1.0))
        throw InvalidOperationException("Scripted random fraction " + DoubleToString(*d) + " is outside [0, 1)");
    return *d;
}

ReplaceableRandom::ReplaceableRandom() : generator_(static_cast<uint64_t>(Clock::Device().UtcNowTicks())) {}

IRandomSource* ReplaceableRandom::Replace(IRandomSource* source) {
    IRandomSource* previous = replacement_;
    replacement_ = source;
    return previous;
}

int32_t DrawBelow(IRandomSource& source, int32_t max) {
    if (max < 0) throw ArgumentOutOfRangeException("'maxValue' must be greater than zero.");
    if (max == 0) return 0;
    return source.Next(max);
}

int32_t DrawInRange(IRandomSource& source, int32_t min, int32_t max) {
    if (min > max) throw ArgumentOutOfRangeException("'minValue' cannot be greater than maxValue.");
    if (min == max) return min;
    // Taken in 64 bits because the span of two int32 values can reach 4294967295.
    const int64_t range = static_cast<int64_t>(max) - min;
    if (range <= 2147483647) return static_cast<int32_t>(min + source.Next(static_cast<int32_t>(range)));
    int64_t offset = static_cast<int64_t>(source.NextDouble() * static_cast<double>(range));
    // Keeps the result below max should the product round up to the whole range.
    if (offset >= range) offset = range - 1;
    return static_cast<int32_t>(min + offset);
}

}  // namespace korv
