#pragma once
// The turn index of every unit, by unit id, when the turn queue starts.

#include <cstdint>
#include <vector>

#include "core/Dictionary.h"
#include "protocol/messages/AbstractGameEvent.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Events {

class UnitsTurnQueueInitializationEvent : public AbstractGameEvent {
    KORV_SERIALIZABLE(UnitsTurnQueueInitializationEvent)

public:
    korv::Dictionary<int32_t, int64_t> unitTurnIndexes;

    UnitsTurnQueueInitializationEvent() : AbstractGameEvent(EventId::UnitsTurnQueueInitialization) {}
    // Each unit's id maps to its turn index; of two units with one id the later one's index stays.
    explicit UnitsTurnQueueInitializationEvent(const std::vector<ServerUnit*>& serverUnits);
};

}  // namespace KorvaneServer::Events
