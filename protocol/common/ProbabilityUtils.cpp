/*
 * Picks an id at random in proportion to its weight. Weights below 1 are dropped, the rest are
 * scaled to percentages unless they already sum to 100, and a single draw is matched against their
 * running total.
 */
#include "protocol/common/ProbabilityUtils.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/Exceptions.h"
#include "core/Numbers.h"
#include "protocol/common/CommonUtils.h"

namespace KorvaneCommon::Utils {

int32_t ProbabilityUtils::GetRandomObjectAccordingProbability(const korv::Dictionary<int32_t, int32_t>& weights,
                                                              int32_t defaultId) {
    if (weights.empty()) return defaultId;
    std::vector<std::pair<int32_t, int32_t>> kept;
    int64_t sum = 0;
    for (const auto& [id, weight] : weights) {
        if (weight < 1) continue;
        kept.emplace_back(id, weight);
        sum += weight;
    }
    if (sum < 1) return defaultId;
    // The sum is kept in 64 bits so that this test sees the true value before it is narrowed.
    if (sum > std::numeric_limits<int32_t>::max())
        throw korv::ArgumentOutOfRangeException("The weights sum to " + std::to_string(sum) +
                                                ", beyond the range of a draw");
    if (sum != 100) {
        const auto total = static_cast<int32_t>(sum);
        for (auto& [id, weight] : kept) {
            // w * 100 in signed 32-bit arithmetic, as the weights' contract allows.
            const int32_t scaled = korv::MultiplyWrapped(weight, 100);
            // The division rounds down, so the new total can fall short of 100: three weights of 1
            // become 33 each, and the draw is then made below 99.
            weight = scaled / total;
        }
    }
    int64_t total = 0;
    for (const auto& [id, weight] : kept) total += weight;
    const int64_t r = CommonUtils::Random(static_cast<int32_t>(total));
    int64_t running = 0;
    for (const auto& [id, weight] : kept) {
        running += weight;
        // With weights 30 and 70, draws 0 to 29 give the first id and 30 to 99 the second.
        if (running >= r + 1) return id;
    }
    // Reached when scaling leaves nothing to match, as with 200 weights of 1, which all become 0.
    return kept.back().first;
}

}  // namespace KorvaneCommon::Utils
