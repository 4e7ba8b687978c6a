#pragma once
// A unit dropped cards from its hand and drew others in their place.

#include <cstdint>
#include <utility>
#include <vector>

#include "protocol/messages/AbstractGameEvent.h"

namespace KorvaneServer::Events {

class CardsDroppedEvent : public AbstractGameEvent {
    KORV_SERIALIZABLE(CardsDroppedEvent)

public:
    int32_t unitId = 0;
    std::vector<int32_t> cardsDroppedIndexes;
    std::vector<int32_t> cardsDrawed;

    CardsDroppedEvent() : AbstractGameEvent(EventId::CardsDropped) {}
    // The hand positions dropped and the card ids drawn in their place.
    CardsDroppedEvent(int32_t unitId, std::vector<int32_t> cardsDroppedIndexes, std::vector<int32_t> cardsDrawed)
        : AbstractGameEvent(EventId::CardsDropped),
          unitId(unitId),
          cardsDroppedIndexes(std::move(cardsDroppedIndexes)),
          cardsDrawed(std::move(cardsDrawed)) {}
};

}  // namespace KorvaneServer::Events
