#pragma once
// Sources of random numbers: the interface the game draws from, a seeded
// generator that gives the same sequence for a seed on every platform, and a
// scripted source for tests that hands out queued values.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <variant>

namespace korv {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // Uniform in [0, maxExclusive); maxExclusive is at least 1.
    virtual int32_t Next(int32_t maxExclusive) = 0;
    // Uniform in [0, 2147483647).
    virtual int32_t Next() = 0;
    // Uniform in [0, 1).
    virtual double NextDouble() = 0;
};

// A PCG32 generator (permuted congruential, 64-bit state). Ranges are drawn by
// rejection from its 32-bit outputs, so results depend on nothing but the seed.
class SeededRandom : public IRandomSource {
public:
    explicit SeededRandom(uint64_t seed);
    void Reseed(uint64_t seed);
    // The position in the sequence: a generator given another's state draws what that one would next.
    uint64_t State() const { return state_; }
    void SetState(uint64_t state) { state_ = state; }

    int32_t Next(int32_t maxExclusive) override;
    int32_t Next() override;
    double NextDouble() override;

    uint32_t NextUInt32();

private:
    uint64_t state_ = 0;
};

// Hands out queued values in order. A draw with an empty queue, a draw of the
// other kind (int versus fraction) or a queued value outside the draw's range
// throws InvalidOperationException naming the draw.
class ScriptedRandom : public IRandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int32_t> values) {
        for (int32_t v : values) Enqueue(v);
    }

    void Enqueue(int32_t value) { queue_.emplace_back(value); }
    void EnqueueDouble(double value) { queue_.emplace_back(value); }
    size_t Remaining() const { return queue_.size(); }
    // The number of draws made so far.
    size_t Draws() const { return draws_; }

    int32_t Next(int32_t maxExclusive) override;
    int32_t Next() override;
    double NextDouble() override;

private:
    std::variant<int32_t, double> Pop(const char* what);

    std::deque<std::variant<int32_t, double>> queue_;
    size_t draws_ = 0;
};

// A generator seeded from the device clock when made, which a test may replace
// with another source (a ScriptedRandom) that it keeps alive. Hold one as a
// function-local static so that it is made on first use.
class ReplaceableRandom {
public:
    ReplaceableRandom();

    // The replacement when there is one, else the generator.
    IRandomSource& Get() { return replacement_ ? *replacement_ : generator_; }
    SeededRandom& Generator() { return generator_; }
    // Installs a replacement (null goes back to the generator); returns the one installed before.
    IRandomSource* Replace(IRandomSource* source);

private:
    SeededRandom generator_;
    IRandomSource* replacement_ = nullptr;
};

// [0, max) from the source; 0 without a draw when max is 0; a negative max
// throws ArgumentOutOfRangeException.
int32_t DrawBelow(IRandomSource& source, int32_t max);
// [min, max) from the source; min without a draw when they are equal; min above
// max throws ArgumentOutOfRangeException. A span wider than int32 scales a fraction.
int32_t DrawInRange(IRandomSource& source, int32_t min, int32_t max);

}  // namespace korv
