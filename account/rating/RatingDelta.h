#pragma once
// Rating deltas are worked out in 64 bits and handed out as int32.

#include <cstdint>
#include <limits>
#include <string>

#include "core/Exceptions.h"

namespace KorvaneServer::Rating {

// The delta as an int32; a value outside the int32 range throws ArgumentOutOfRangeException.
inline int32_t ToRatingDelta(int64_t value) {
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        throw korv::ArgumentOutOfRangeException("Rating delta " + std::to_string(value) +
                                                " is outside the int32 range");
    return static_cast<int32_t>(value);
}

}  // namespace KorvaneServer::Rating
