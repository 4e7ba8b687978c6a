#pragma once
// The common library's weighted pick: weights normalised to whole percentages,
// drawn from CommonUtils::Random.

#include <cstdint>

#include "core/Dictionary.h"

namespace KorvaneCommon::Utils {

class ProbabilityUtils {
public:
    // Weights below 1 take no part; when the kept weights do not sum to exactly
    // 100, each becomes w * 100 / sum (32-bit, truncated). The default id when
    // nothing is kept. A sum beyond the int32 range throws ArgumentOutOfRangeException.
    static int32_t GetRandomObjectAccordingProbability(const korv::Dictionary<int32_t, int32_t>& weights,
                                                       int32_t defaultId);
};

}  // namespace KorvaneCommon::Utils
