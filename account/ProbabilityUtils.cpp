/*
 * Draws ids in proportion to their weights by walking running totals until they pass one random
 * number. The single-map form wraps its map for the multi-part form, and the distinct form repeats
 * the single draw while shrinking the caller's map.
 */
#include "account/ProbabilityUtils.h"

#include <algorithm>
#include <limits>
#include <string>

namespace KorvaneServer::Utils {

int32_t ProbabilityUtils::GetRandomObjectAccordingProbability(const Weights& weights, int32_t defaultId) {
    const Weights* parts[] = {&weights};
    return GetRandomObjectAccordingProbability(parts, defaultId);
}

int32_t ProbabilityUtils::GetRandomObjectAccordingProbability(std::span<const Weights* const> parts,
                                                              int32_t defaultId) {
    int64_t sum = 0;
    for (const Weights* weights : parts)
        for (const auto& [id, weight] : *weights)
            if (weight >= 1) sum += weight;
    // Returns before the generator is touched, so an empty draw does not advance the random
    // sequence.
    if (sum < 1) return defaultId;
    if (sum > std::numeric_limits<int32_t>::max())
        throw korv::ArgumentOutOfRangeException("The weights sum to " + std::to_string(sum) +
                                                ", beyond the range of a draw");
    const int64_t r = GameUtilsAccount::Random(static_cast<int32_t>(sum));
    int64_t running = 0;
    int32_t last = defaultId;
    for (const Weights* weights : parts)
        for (const auto& [id, weight] : *weights) {
            if (weight < 1) continue;
            running += weight;
            // With weights 3, 0 and 2 the sum is 5: draws 0 to 2 pick the first id, 3 and 4 the
            // third.
            if (r < running) return id;
            last = id;
        }
    return last;
}

std::vector<int32_t> ProbabilityUtils::GetRandomDistinctObjectsAccordingProbability(Weights& weights,
                                                                                    int32_t defaultId,
                                                                                    int32_t count) {
    std::vector<int32_t> result;
    if (count <= 0) return result;
    // Fixed before the loop, since each removal lowers the map's count.
    const auto picks = std::min<size_t>(static_cast<size_t>(count), weights.Count());
    for (size_t i = 0; i < picks; ++i) {
        const int32_t picked = GetRandomObjectAccordingProbability(weights, defaultId);
        // Once only weights below 1 remain, each further draw yields the default id, which is kept
        // once.
        if (std::find(result.begin(), result.end(), picked) == result.end()) result.push_back(picked);
        weights.Remove(picked);
    }
    return result;
}

}  // namespace KorvaneServer::Utils
