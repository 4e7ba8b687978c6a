#include "protocol/messages/events/PlayerReservedQteTimeEvent.h"

namespace KorvaneServer::Events {

const korv::ClassInfo& PlayerReservedQteTimeEvent::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<PlayerReservedQteTimeEvent, AbstractGameEvent>("PlayerReservedQteTimeEvent", "KorvaneServer.Events.PlayerReservedQteTimeEvent")
            .Build();
    return info;
}

}  // namespace KorvaneServer::Events
