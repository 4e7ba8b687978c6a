/*
 * Carries two ids and a flag, given at construction or left at zero and false until set.
 */
#pragma once
// A status left a unit.

#include <cstdint>

#include "protocol/messages/AbstractGameEvent.h"

namespace KorvaneServer::Events {

class RemoveStatusEvent : public AbstractGameEvent {
    KORV_SERIALIZABLE(RemoveStatusEvent)

public:
    int32_t unitId = 0;
    int32_t statusId = 0;
    bool isHidden = false;

    RemoveStatusEvent() : AbstractGameEvent(EventId::RemoveStatus) {}
    // In the initialisers the outer name is the member and the inner one the parameter, so both
    // can share a name.
    RemoveStatusEvent(int32_t unitId, int32_t statusId, bool isHidden)
        : AbstractGameEvent(EventId::RemoveStatus), unitId(unitId), statusId(statusId), isHidden(isHidden) {}
};

}  // namespace KorvaneServer::Events
