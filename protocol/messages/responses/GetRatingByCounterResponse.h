#pragma once
// A rating by counters; only built locally (a received one is a plain answer).

#include "account/rating/Rating.h"
#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class GetRatingByCounterResponse : public AbstractResponse {
    KORV_SERIALIZABLE(GetRatingByCounterResponse)

public:
    Rating::Rating rating;

    GetRatingByCounterResponse() : AbstractResponse(OperationCodes::GetRatingByCounter) {}
    GetRatingByCounterResponse(Rating::Rating rating)
        : AbstractResponse(OperationCodes::GetRatingByCounter), rating(std::move(rating)) {}
};

}  // namespace KorvaneServer::Operations
