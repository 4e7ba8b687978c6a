// The no-break space the shop's cash texts put between a currency's glyph and its amount.
#pragma once

#include <string>

inline const std::string kNbsp = "\u00a0";
