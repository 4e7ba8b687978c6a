#pragma once
// A counter column by which a rating is requested, with its sort order.

#include <cstdint>

#include "core/EnumNames.h"
#include "data/serialization/Serializable.h"

namespace KorvaneServer::Rating {

KORV_ENUM(Sorting, int32_t, ASC = 0, DESC = 1)

class RatingColumn : public korv::Serializable {
    KORV_SERIALIZABLE(RatingColumn)

public:
    int32_t counterId = 0;
    Sorting sorting = Sorting::DESC;
};

}  // namespace KorvaneServer::Rating
