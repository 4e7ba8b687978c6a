/*
 * Describes MessageFromServerEvent to the serializer: the type and its number are non-optional,
 * while the text is optional, since a maintenance notice can do without it.
 */
#include "protocol/messages/events/MessageFromServerEvent.h"

namespace KorvaneServer::Events {

const korv::ClassInfo& MessageFromServerEvent::StaticClassInfo() {
    using E = MessageFromServerEvent;
    static const korv::ClassInfo info =
        korv::ClassBuilder<E, AbstractEvent>("MessageFromServerEvent", "KorvaneServer.Events.MessageFromServerEvent")
            .Field<&E::messageType>("messageType", 0)
            .Field<&E::data>("data", 1)
            .Optional<&E::systemMessage>("systemMessage", 2)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Events
