#pragma once
// A unit's turn begins: the cards it drew, its effort change, whether its player is away, and the turn's index.

#include <cstdint>
#include <vector>

#include "protocol/messages/AbstractGameEvent.h"

namespace KorvaneServer::Events {

class UnitTurnEvent : public AbstractGameEvent {
    KORV_SERIALIZABLE(UnitTurnEvent)

public:
    int32_t unitId = 0;
    std::vector<int32_t> cardsDrawed;
    int32_t effortChange = 0;
    bool isAFK = false;
    int32_t unitTurnIndex = 0;

    UnitTurnEvent() : AbstractGameEvent(EventId::UnitTurn) {}
};

}  // namespace KorvaneServer::Events
