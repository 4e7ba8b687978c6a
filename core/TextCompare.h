#pragma once
// Ordinal text comparison that ignores ASCII letter case.

#include <cstddef>
#include <string_view>

namespace korv {

constexpr char AsciiToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether a and b hold the same bytes once ASCII letters are folded to lower case.
constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiToLower(a[i]) != AsciiToLower(b[i])) return false;
    return true;
}

}  // namespace korv
