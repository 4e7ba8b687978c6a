/*
 * Describes AchievementEvent to the serializer: its single own member, the achievement list, is
 * bound under number 0 on top of AbstractEvent.
 */
#include "protocol/messages/events/AchievementEvent.h"

namespace KorvaneServer::Events {

const korv::ClassInfo& AchievementEvent::StaticClassInfo() {
    using E = AchievementEvent;
    static const korv::ClassInfo info =
        korv::ClassBuilder<E, AbstractEvent>("AchievementEvent", "KorvaneServer.Events.AchievementEvent")
            .Field<&E::achievements>("achievements", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Events
