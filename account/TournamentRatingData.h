#pragma once
// One player's points in a tournament rating.

#include <cstdint>
#include <string>

#include "data/serialization/Serializable.h"

namespace KorvaneServer {

class TournamentRatingData : public korv::Serializable {
    KORV_SERIALIZABLE(TournamentRatingData)

public:
    int32_t accountId = 0;
    std::string accountName;
    int64_t points = 0;
};

}  // namespace KorvaneServer
