#pragma once
// A unit fired an overwatch shot (ranged or melee) at a moving enemy: the shot,
// the slot it came from and the ammunition left in that slot.

#include <cstdint>
#include <memory>

#include "protocol/messages/events/CardUsedEvent.h"

namespace KorvaneServer::Events {

class OverwatchUsedEvent : public AbstractGameEvent {
    KORV_SERIALIZABLE(OverwatchUsedEvent)

public:
    std::unique_ptr<CardUsedEvent> cardUsedEvent;
    int32_t equipSlotIndex = 0;
    int32_t currentAmmoCapacity = 0;

    OverwatchUsedEvent() : AbstractGameEvent(EventId::OverwatchUsed) {}
    OverwatchUsedEvent(std::unique_ptr<CardUsedEvent> cardUsedEvent, int32_t equipSlotIndex,
                       int32_t currentAmmoCapacity)
        : AbstractGameEvent(EventId::OverwatchUsed),
          cardUsedEvent(std::move(cardUsedEvent)),
          equipSlotIndex(equipSlotIndex),
          currentAmmoCapacity(currentAmmoCapacity) {}
};

class MeleeOverwatchUsedEvent : public AbstractGameEvent {
    KORV_SERIALIZABLE(MeleeOverwatchUsedEvent)

public:
    std::unique_ptr<CardUsedEvent> cardUsedEvent;
    int32_t equipSlotIndex = 0;
    int32_t currentAmmoCapacity = 0;

    MeleeOverwatchUsedEvent() : AbstractGameEvent(EventId::MeleeOverwatchUsed) {}
    MeleeOverwatchUsedEvent(std::unique_ptr<CardUsedEvent> cardUsedEvent, int32_t equipSlotIndex,
                            int32_t currentAmmoCapacity)
        : AbstractGameEvent(EventId::MeleeOverwatchUsed),
          cardUsedEvent(std::move(cardUsedEvent)),
          equipSlotIndex(equipSlotIndex),
          currentAmmoCapacity(currentAmmoCapacity) {}
};

}  // namespace KorvaneServer::Events
