#pragma once
// Integer-array helpers for merging battle rewards. A missing array is null.

#include <cstdint>
#include <optional>
#include <vector>

namespace KorvaneCommon {

class ExtensionMethods {
public:
    using Ints = std::optional<std::vector<int32_t>>;

    static bool IsEven(int32_t value) { return value % 2 == 0; }

    // Element-wise sum as long as the longer array, a missing element counting
    // as 0; when one side is missing the other is returned as it is.
    static Ints SumWithValuesOf(const Ints& first, const Ints& second);
    // first's elements followed by second's; when one side is missing the other.
    static Ints AddElementsOf(const Ints& first, const Ints& second);
    // AddElementsOf, then the distinct values in order of first appearance.
    static Ints AddDistinctElementsOf(const Ints& first, const Ints& second);
};

}  // namespace KorvaneCommon
