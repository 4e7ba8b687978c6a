/*
 * Describes the ranged and the melee overwatch events to the serializer. The two classes are
 * siblings with the same three members under the same numbers, but each has its own table, so a
 * member added to both must be bound twice.
 */
#include "protocol/messages/events/OverwatchUsedEvent.h"

#include "rules/cards/OutOfLineBuild.h"

namespace KorvaneServer::Events {

const korv::ClassInfo& OverwatchUsedEvent::StaticClassInfo() {
    using E = OverwatchUsedEvent;
    static constinit MadeOnce<korv::ClassInfo> table;
    // The nested CardUsedEvent has an equipSlotIndex too; the one bound here is this event's own
    // member, filled separately by its constructor.
    return table.Get([] {
        return korv::ClassBuilder<E, AbstractGameEvent>("OverwatchUsedEvent", "KorvaneServer.Events.OverwatchUsedEvent")
            .Field<&E::cardUsedEvent>("cardUsedEvent", 0)
            .Field<&E::equipSlotIndex>("equipSlotIndex", 1)
            .Field<&E::currentAmmoCapacity>("currentAmmoCapacity", 2)
            .Build();
    });
}

const korv::ClassInfo& MeleeOverwatchUsedEvent::StaticClassInfo() {
    using E = MeleeOverwatchUsedEvent;
    // Declared inside this function, the holder is distinct from the one of the same name in
    // OverwatchUsedEvent.
    static constinit MadeOnce<korv::ClassInfo> table;
    return table.Get([] {
        return korv::ClassBuilder<E, AbstractGameEvent>("MeleeOverwatchUsedEvent",
                                                        "KorvaneServer.Events.MeleeOverwatchUsedEvent")
            .Field<&E::cardUsedEvent>("cardUsedEvent", 0)
            .Field<&E::equipSlotIndex>("equipSlotIndex", 1)
            .Field<&E::currentAmmoCapacity>("currentAmmoCapacity", 2)
            .Build();
    });
}

}  // namespace KorvaneServer::Events
