#include "protocol/messages/events/UnitPassedTurnEvent.h"

namespace KorvaneServer::Events {

const korv::ClassInfo& UnitPassedTurnEvent::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<UnitPassedTurnEvent, AbstractGameEvent>("UnitPassedTurnEvent", "KorvaneServer.Events.UnitPassedTurnEvent")
            .Build();
    return info;
}

}  // namespace KorvaneServer::Events
