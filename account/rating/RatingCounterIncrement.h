#pragma once
// An increment of one rating counter, as the increment-rating request sends it.

#include <cstdint>

#include "data/serialization/Serializable.h"

namespace KorvaneServer::Rating {

class RatingCounterIncrement : public korv::Serializable {
    KORV_SERIALIZABLE(RatingCounterIncrement)

public:
    int32_t counterId = 0;
    int64_t delta = 0;
};

}  // namespace KorvaneServer::Rating
