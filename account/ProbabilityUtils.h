#pragma once
// Weighted and uniform random picks. Every draw comes from the shared game
// generator (GameUtilsAccount::Random), in the order the operations give.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "account/GameUtilsAccount.h"
#include "core/Dictionary.h"
#include "core/Exceptions.h"

namespace KorvaneServer::Utils {

class ProbabilityUtils {
public:
    using Weights = korv::Dictionary<int32_t, int32_t>;

    // One id drawn by weight, entries in enumeration order; weights below 1 take
    // no part. The default id when nothing can be drawn. A sum of weights beyond
    // the int32 range throws ArgumentOutOfRangeException.
    static int32_t GetRandomObjectAccordingProbability(const Weights& weights, int32_t defaultId);
    // The same draw over the entries of several maps, in order, as if they were one map.
    static int32_t GetRandomObjectAccordingProbability(std::span<const Weights* const> parts, int32_t defaultId);

    // Up to count distinct ids drawn by weight, in the order drawn; each drawn id
    // is removed from weights.
    static std::vector<int32_t> GetRandomDistinctObjectsAccordingProbability(Weights& weights, int32_t defaultId,
                                                                             int32_t count);

    // The only item of a one-item list without a draw, else an item at a random index.
    template <class T>
    static T GetRandomItem(const std::vector<T>& list) {
        if (list.empty()) throw korv::InvalidOperationException("List is empty!");
        if (list.size() == 1) return list.front();
        return list[static_cast<size_t>(GameUtilsAccount::Random(static_cast<int32_t>(list.size())))];
    }

    // For n from the count down to 2, swaps the item at a random k in [0, n) with the one at n - 1.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (size_t n = list.size(); n > 1; --n) {
            const auto k = static_cast<size_t>(GameUtilsAccount::Random(static_cast<int32_t>(n)));
            std::swap(list[k], list[n - 1]);
        }
    }
};

}  // namespace KorvaneServer::Utils
