/*
 * Draws integers and floats from one replaceable generator, which every overload reaches through
 * Rnd, so a source set by SetRandomSource affects them all.
 */
#include "protocol/common/CommonUtils.h"

#include <cmath>


namespace KorvaneCommon::Utils {

namespace {

korv::ReplaceableRandom& Shared() {
    static korv::ReplaceableRandom random;
    return random;
}

korv::IRandomSource& Rnd() { return Shared().Get(); }

}  // namespace

korv::IRandomSource* CommonUtils::SetRandomSource(korv::IRandomSource* source) { return Shared().Replace(source); }

int32_t CommonUtils::Random(int32_t max) { return korv::DrawBelow(Rnd(), max); }

int32_t CommonUtils::RandomRange(int32_t min, int32_t max) { return korv::DrawInRange(Rnd(), min, max); }

float CommonUtils::Random(float max) {
    float value = static_cast<float>(Rnd().NextDouble()) * max;
    // The fraction rounded to single precision can reach 1; keep the range half-open.
    if (max > 0 && value >= max) value = std::nextafter(max, 0.0f);
    return value;
}

}  // namespace KorvaneCommon::Utils
