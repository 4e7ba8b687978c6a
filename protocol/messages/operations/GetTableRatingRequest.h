#pragma once
// Asks for a slice of the rating table around the player.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class GetTableRatingRequest : public AbstractOperation {
    KORV_SERIALIZABLE(GetTableRatingRequest)

public:
    int32_t radius = 0;
    bool isPlayerIncluded = false;
    int32_t offset = 0;

    GetTableRatingRequest() : AbstractOperation(OperationCodes::GetTableRating) {}
};

}  // namespace KorvaneServer::Operations
