/*
 * Merges optional integer arrays by adding, joining or joining without repeats. A null side yields
 * the other side, so null comes back only when both are null.
 */
#include "protocol/common/ExtensionMethods.h"

#include <algorithm>

#include "core/Numbers.h"

namespace KorvaneCommon {

using Ints = ExtensionMethods::Ints;

Ints ExtensionMethods::SumWithValuesOf(const Ints& first, const Ints& second) {
    if (!first) return second;
    if (!second) return first;
    std::vector<int32_t> sum(std::max(first->size(), second->size()), 0);
    // {1, 2} and {10} give {11, 2}. A sum past the 32-bit range wraps round instead of being
    // undefined.
    for (size_t i = 0; i < sum.size(); ++i)
        sum[i] = korv::AddWrapped(i < first->size() ? (*first)[i] : 0, i < second->size() ? (*second)[i] : 0);
    return sum;
}

Ints ExtensionMethods::AddElementsOf(const Ints& first, const Ints& second) {
    if (!first) return second;
    if (!second) return first;
    std::vector<int32_t> joined(*first);
    joined.insert(joined.end(), second->begin(), second->end());
    return joined;
}

Ints ExtensionMethods::AddDistinctElementsOf(const Ints& first, const Ints& second) {
    Ints joined = AddElementsOf(first, second);
    // Repeats are removed even when one side is null: {3, 3} with null gives {3}.
    if (!joined) return joined;
    std::vector<int32_t> distinct;
    for (int32_t value : *joined)
        if (std::find(distinct.begin(), distinct.end(), value) == distinct.end()) distinct.push_back(value);
    return distinct;
}

}  // namespace KorvaneCommon
