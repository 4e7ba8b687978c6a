#include "protocol/messages/events/TurnTimeEndedEvent.h"

namespace KorvaneServer::Events {

const korv::ClassInfo& TurnTimeEndedEvent::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<TurnTimeEndedEvent, AbstractGameEvent>("TurnTimeEndedEvent", "KorvaneServer.Events.TurnTimeEndedEvent")
            .Build();
    return info;
}

}  // namespace KorvaneServer::Events
