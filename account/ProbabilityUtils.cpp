#include "account/ProbabilityUtils.h"

#include <algorithm>
#include <limits>
#include <string>

namespace KorvaneServer::Utils {

int32_t ProbabilityUtils::GetRandomObjectAccordingProbability(const Weights& weights, int32_t defaultId) {
    if (weights.empty()) return defaultId;
    std::vector<std::pair<int32_t, int32_t>> kept;
    int64_t sum = 0;
    for (const auto& [id, weight] : weights) {
        if (weight < 1) continue;
        kept.emplace_back(id, weight);
        sum += weight;
    }
    if (sum < 1) return defaultId;
    if (sum > std::numeric_limits<int32_t>::max())
        throw korv::ArgumentOutOfRangeException("The weights sum to " + std::to_string(sum) +
                                                ", beyond the range of a draw");
    const int64_t r = GameUtils::Random(static_cast<int32_t>(sum));
    int64_t running = 0;
    for (const auto& [id, weight] : kept) {
        running += weight;
        if (running >= r + 1) return id;
    }
    return kept.back().first;
}

std::vector<int32_t> ProbabilityUtils::GetRandomDistinctObjectsAccordingProbability(Weights& weights,
                                                                                    int32_t defaultId,
                                                                                    int32_t count) {
    std::vector<int32_t> result;
    if (count <= 0) return result;
    const auto picks = std::min<size_t>(static_cast<size_t>(count), weights.Count());
    for (size_t i = 0; i < picks; ++i) {
        const int32_t picked = GetRandomObjectAccordingProbability(weights, defaultId);
        if (std::find(result.begin(), result.end(), picked) == result.end()) result.push_back(picked);
        weights.Remove(picked);
    }
    return result;
}

}  // namespace KorvaneServer::Utils
