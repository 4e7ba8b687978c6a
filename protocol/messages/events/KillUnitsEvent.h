/*
 * Carries a list of unit ids and a flag, built from one id or from many.
 */
#pragma once
// Units leave the board; the client removes them.

#include <cstdint>
#include <utility>
#include <vector>

#include "protocol/messages/AbstractGameEvent.h"

namespace KorvaneServer::Events {

class KillUnitsEvent : public AbstractGameEvent {
    KORV_SERIALIZABLE(KillUnitsEvent)

public:
    std::vector<int32_t> unitIds;
    bool forGameEvent = false;

    KillUnitsEvent() : AbstractGameEvent(EventId::KillUnits) {}
    // The braces make a list of one element: id 7 gives a list holding just 7, where parentheses
    // would give seven zeros.
    KillUnitsEvent(int32_t unitId, bool forGameEvent)
        : AbstractGameEvent(EventId::KillUnits), unitIds{unitId}, forGameEvent(forGameEvent) {}
    KillUnitsEvent(std::vector<int32_t> unitIds, bool forGameEvent)
        : AbstractGameEvent(EventId::KillUnits), unitIds(std::move(unitIds)), forGameEvent(forGameEvent) {}
};

}  // namespace KorvaneServer::Events
