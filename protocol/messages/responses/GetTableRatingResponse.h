/*
 * Carries one TableRating, set after default construction or handed to the second constructor;
 * both fix the operation code to GetTableRating.
 */
#pragma once
// The answer to the get table rating request.

#include "account/rating/TableRating.h"
#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class GetTableRatingResponse : public AbstractResponse {
    KORV_SERIALIZABLE(GetTableRatingResponse)

public:
    Rating::TableRating rating;

    GetTableRatingResponse() : AbstractResponse(OperationCodes::GetTableRating) {}
    // Not explicit, so a TableRating converts to a response.
    GetTableRatingResponse(Rating::TableRating rating)
        : AbstractResponse(OperationCodes::GetTableRating), rating(std::move(rating)) {}
};

}  // namespace KorvaneServer::Operations
