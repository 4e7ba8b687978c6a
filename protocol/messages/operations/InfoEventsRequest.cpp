/*
 * Describes a request without fields of its own and answers it locally with a default-constructed
 * news response, reading neither the account nor other state.
 */
#include "protocol/messages/operations/InfoEventsRequest.h"

#include "protocol/messages/responses/InfoEventsResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& InfoEventsRequest::StaticClassInfo() {
    using C = InfoEventsRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("InfoEventsRequest", "KorvaneServer.Operations.InfoEventsRequest")
            .Build();
    return info;
}

void InfoEventsRequest::ExecuteImpl() {
    response = std::make_unique<InfoEventsResponse>();
}

}  // namespace KorvaneServer::Operations
