#pragma once
// The answer to a unit's discard: the unit and the card ids drawn in place of
// the dropped cards.

#include <cstdint>
#include <utility>
#include <vector>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class DropCardsResponse : public AbstractResponse {
    KORV_SERIALIZABLE(DropCardsResponse)

public:
    int32_t unitId = 0;
    std::vector<int32_t> cardsDrawed;

    DropCardsResponse() : AbstractResponse(OperationCodes::DropCards) {}
    DropCardsResponse(int32_t unitId, std::vector<int32_t> cardsDrawed)
        : AbstractResponse(OperationCodes::DropCards), unitId(unitId), cardsDrawed(std::move(cardsDrawed)) {}
};

}  // namespace KorvaneServer::Operations
