/*
 * Describes the info events answer in two levels: the response registers a list, and the InfoEvent
 * items in it have a class description of their own.
 */
#include "protocol/messages/responses/InfoEventsResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& InfoEventsResponse::InfoEvent::StaticClassInfo() {
    using N = InfoEventsResponse::InfoEvent;
    // No base class is named here, unlike in the response below, and SendableMarker::Own is
    // passed. The member store is not registered, so it stays out of this description.
    static const korv::ClassInfo info =
        korv::ClassBuilder<N>("InfoEvent", "KorvaneServer.Operations.InfoEventsResponse.InfoEvent",
                              korv::SendableMarker::Own)
            .Field<&N::id>("id", 0)
            .Field<&N::titleTextId>("titleTextId", 1)
            .Field<&N::contentTextId>("contentTextId", 2)
            .Field<&N::imageUrl>("imageUrl", 3)
            .Field<&N::linkUrl>("linkUrl", 4)
            .Field<&N::linkTextId>("linkTextId", 5)
            .Build();
    return info;
}

const korv::ClassInfo& InfoEventsResponse::StaticClassInfo() {
    using C = InfoEventsResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>("InfoEventsResponse", "KorvaneServer.Operations.InfoEventsResponse")
            .Field<&C::infoEvents>("infoEvents", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
