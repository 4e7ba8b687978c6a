#pragma once
// A unit played a card: the card, the cell, the record of the use (absent until
// it ran), the action code, where the card came from and how it interrupts.

#include <cstdint>
#include <memory>

#include "protocol/messages/AbstractGameEvent.h"
#include "rules/cards/UseCardProcessor.h"

namespace KorvaneServer::Events {

class CardUsedEvent : public AbstractGameEvent {
    KORV_SERIALIZABLE(CardUsedEvent)

public:
    int32_t unitId = 0;
    int32_t cardId = 0;
    int32_t targetI = 0;
    int32_t targetJ = 0;
    int32_t equipSlotIndex = 0;
    std::shared_ptr<Utils::UseCardProcessor> useCardProcessor;
    uint8_t action = 0;
    int32_t cardIndex = 0;
    int32_t qtePercent = 0;
    bool isInterruptor = false;
    bool isIterruptable = false;

    CardUsedEvent() : AbstractGameEvent(EventId::CardUsed) {}
    CardUsedEvent(int32_t unitId, int32_t cardId, int32_t targetI, int32_t targetJ,
                  std::shared_ptr<Utils::UseCardProcessor> useCardProcessor, int32_t action, int32_t cardIndex,
                  int32_t qtePercent, int32_t equipSlotIndex, bool isInterruptor, bool isIterruptable);
};

}  // namespace KorvaneServer::Events
