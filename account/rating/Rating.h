#pragma once
// A counter rating as the get-rating-by-counter answer carries it: the top
// players with their counter values, and the global counters.

#include <cstdint>
#include <string>

#include "core/Dictionary.h"
#include "data/serialization/Serializable.h"

namespace KorvaneServer::Rating {

// One player in a counter rating.
class RatingItem : public korv::Serializable {
    KORV_SERIALIZABLE(RatingItem)

public:
    int64_t place = 0;
    int32_t accountId = 0;
    std::string name;
    int32_t pvpLeague = 0;
    // Counter id -> value.
    korv::Dictionary<int32_t, int64_t> values;
};

class Rating : public korv::Serializable {
    KORV_SERIALIZABLE(Rating)

public:
    korv::List<RatingItem> top;
    // Counter id -> value.
    korv::Dictionary<int32_t, int64_t> globalCounters;
};

}  // namespace KorvaneServer::Rating
