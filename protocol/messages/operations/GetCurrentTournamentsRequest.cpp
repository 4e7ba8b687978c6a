/*
 * Registers a request without fields of its own and answers it locally with a default-built
 * response.
 */
#include "protocol/messages/operations/GetCurrentTournamentsRequest.h"

#include "protocol/messages/responses/GetCurrentTournamentsResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetCurrentTournamentsRequest::StaticClassInfo() {
    using C = GetCurrentTournamentsRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "GetCurrentTournamentsRequest", "KorvaneServer.Operations.GetCurrentTournamentsRequest")
            .Build();
    return info;
}

void GetCurrentTournamentsRequest::ExecuteImpl() {
    // No tournaments or groups are added here; the response's defaults stand.
    response = std::make_unique<GetCurrentTournamentsResponse>();
}

}  // namespace KorvaneServer::Operations
