/*
 * Carries the new facing as the ServerUnit enum and holds no unit id of its own.
 */
#pragma once
// The current unit turned to face another way.

#include <cstdint>

#include "protocol/messages/AbstractGameEvent.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Events {

class UnitChangedDirectionEvent : public AbstractGameEvent {
    KORV_SERIALIZABLE(UnitChangedDirectionEvent)

public:
    ServerUnit::Direction direction = ServerUnit::Direction::Up;

    UnitChangedDirectionEvent() : AbstractGameEvent(EventId::UnitChangedDirection) {}
    // explicit keeps a bare direction from turning into an event by implicit conversion.
    explicit UnitChangedDirectionEvent(ServerUnit::Direction direction)
        : AbstractGameEvent(EventId::UnitChangedDirection), direction(direction) {}
};

}  // namespace KorvaneServer::Events
