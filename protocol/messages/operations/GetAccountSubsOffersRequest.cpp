/*
 * Registers a request without fields of its own and answers it locally with a default-built
 * response.
 */
#include "protocol/messages/operations/GetAccountSubsOffersRequest.h"

#include "protocol/messages/responses/GetAccountSubsOffersResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetAccountSubsOffersRequest::StaticClassInfo() {
    using C = GetAccountSubsOffersRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "GetAccountSubsOffersRequest", "KorvaneServer.Operations.GetAccountSubsOffersRequest")
            .Build();
    return info;
}

void GetAccountSubsOffersRequest::ExecuteImpl() {
    // No offers are added here, whether bought or available; the response's defaults stand.
    response = std::make_unique<GetAccountSubsOffersResponse>();
}

}  // namespace KorvaneServer::Operations
