#include "protocol/messages/events/OverwatchUsedEvent.h"

namespace KorvaneServer::Events {

const korv::ClassInfo& OverwatchUsedEvent::StaticClassInfo() {
    using E = OverwatchUsedEvent;
    static const korv::ClassInfo info =
        korv::ClassBuilder<E, AbstractGameEvent>("OverwatchUsedEvent", "KorvaneServer.Events.OverwatchUsedEvent")
            .Field<&E::cardUsedEvent>("cardUsedEvent", 0)
            .Field<&E::equipSlotIndex>("equipSlotIndex", 1)
            .Field<&E::currentAmmoCapacity>("currentAmmoCapacity", 2)
            .Build();
    return info;
}

const korv::ClassInfo& MeleeOverwatchUsedEvent::StaticClassInfo() {
    using E = MeleeOverwatchUsedEvent;
    static const korv::ClassInfo info =
        korv::ClassBuilder<E, AbstractGameEvent>("MeleeOverwatchUsedEvent",
                                                 "KorvaneServer.Events.MeleeOverwatchUsedEvent")
            .Field<&E::cardUsedEvent>("cardUsedEvent", 0)
            .Field<&E::equipSlotIndex>("equipSlotIndex", 1)
            .Field<&E::currentAmmoCapacity>("currentAmmoCapacity", 2)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Events
