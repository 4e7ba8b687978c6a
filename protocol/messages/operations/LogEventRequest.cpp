/*
 * Registers the event name and its optional parameters; std::optional keeps absent parameters
 * distinct from an empty dictionary.
 */
#include "protocol/messages/operations/LogEventRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& LogEventRequest::StaticClassInfo() {
    using C = LogEventRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("LogEventRequest", "KorvaneServer.Operations.LogEventRequest")
            .Field<&C::eventName>("eventName", 0)
            .Optional<&C::parameters>("parameters", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
