#pragma once
// Ordinal text comparisons that ignore ASCII letter case, and trimming of white space.

#include <string>
#include <string_view>

namespace korv {

// Equal byte for byte once ASCII letters are folded to one case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// text begins with prefix, ASCII letter case ignored.
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
// text with the white space (Unicode White_Space characters) at both ends removed.
std::string TrimWhiteSpace(std::string_view text);

}  // namespace korv
