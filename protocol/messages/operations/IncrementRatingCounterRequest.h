/*
 * Batches counter increments in one message. The list starts empty, and local execution is left to
 * the base class.
 */
#pragma once
// Adds to rating counters.

#include "account/rating/RatingCounterIncrement.h"
#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class IncrementRatingCounterRequest : public AbstractOperation {
    KORV_SERIALIZABLE(IncrementRatingCounterRequest)

public:
    korv::List<Rating::RatingCounterIncrement> increments;

    IncrementRatingCounterRequest() : AbstractOperation(OperationCodes::IncrementRatingCounter) {}
};

}  // namespace KorvaneServer::Operations
