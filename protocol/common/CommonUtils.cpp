#include "protocol/common/CommonUtils.h"

#include <cmath>

#include "core/Clock.h"
#include "core/Exceptions.h"

namespace KorvaneCommon::Utils {

namespace {

korv::IRandomSource* g_source = nullptr;

korv::IRandomSource& Rnd() {
    static korv::SeededRandom generator(static_cast<uint64_t>(korv::Clock::Device().UtcNowTicks()));
    return g_source ? *g_source : generator;
}

}  // namespace

korv::IRandomSource* CommonUtils::SetRandomSource(korv::IRandomSource* source) {
    korv::IRandomSource* previous = g_source;
    g_source = source;
    return previous;
}

int32_t CommonUtils::Random(int32_t max) {
    if (max < 0) throw korv::ArgumentOutOfRangeException("'maxValue' must be greater than zero.");
    if (max == 0) return 0;
    return Rnd().Next(max);
}

int32_t CommonUtils::RandomRange(int32_t min, int32_t max) {
    if (min > max) throw korv::ArgumentOutOfRangeException("'minValue' cannot be greater than maxValue.");
    if (min == max) return min;
    const int64_t range = static_cast<int64_t>(max) - min;
    if (range <= 2147483647) return static_cast<int32_t>(min + Rnd().Next(static_cast<int32_t>(range)));
    // A span wider than int32: scale a fraction.
    int64_t offset = static_cast<int64_t>(Rnd().NextDouble() * static_cast<double>(range));
    if (offset >= range) offset = range - 1;
    return static_cast<int32_t>(min + offset);
}

float CommonUtils::Random(float max) {
    float value = static_cast<float>(Rnd().NextDouble()) * max;
    // The fraction rounded to single precision can reach 1; keep the range half-open.
    if (max > 0 && value >= max) value = std::nextafter(max, 0.0f);
    return value;
}

}  // namespace KorvaneCommon::Utils
