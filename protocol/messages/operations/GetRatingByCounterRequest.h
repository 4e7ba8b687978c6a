#pragma once
// Asks for a rating table by counters: the top rows and the player's neighbours.

#include <cstdint>

#include "account/rating/RatingColumn.h"
#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class GetRatingByCounterRequest : public AbstractOperation {
    KORV_SERIALIZABLE(GetRatingByCounterRequest)

public:
    static constexpr int32_t DEFAULT_TOP_COUNT = 100;
    static constexpr int32_t DEFAULT_NEIGHBOUR_RADIUS = 10;

    korv::List<Rating::RatingColumn> columns;
    int32_t topCount = DEFAULT_TOP_COUNT;
    int32_t neighbourRadius = DEFAULT_NEIGHBOUR_RADIUS;

    GetRatingByCounterRequest() : AbstractOperation(OperationCodes::GetRatingByCounter) {}
};

}  // namespace KorvaneServer::Operations
