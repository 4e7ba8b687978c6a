/*
 * Collects the turn indexes of a list of units into one event and describes its single dictionary
 * member.
 */
#include "protocol/messages/events/UnitsTurnQueueInitializationEvent.h"

namespace KorvaneServer::Events {

UnitsTurnQueueInitializationEvent::UnitsTurnQueueInitializationEvent(const std::vector<ServerUnit*>& serverUnits)
    : AbstractGameEvent(EventId::UnitsTurnQueueInitialization) {
    // Null entries are skipped and leave no key. Units 4 and 9 with turn indexes 0 and 1, and a
    // null between them, give two entries: 4 to 0 and 9 to 1.
    for (const ServerUnit* unit : serverUnits)
        if (unit) unitTurnIndexes[unit->id] = unit->TurnIndex();
}

const korv::ClassInfo& UnitsTurnQueueInitializationEvent::StaticClassInfo() {
    using E = UnitsTurnQueueInitializationEvent;
    static const korv::ClassInfo info =
        korv::ClassBuilder<E, AbstractGameEvent>("UnitsTurnQueueInitializationEvent",
                                                 "KorvaneServer.Events.UnitsTurnQueueInitializationEvent")
            .Field<&E::unitTurnIndexes>("unitTurnIndexes", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Events
