/*
 * Registers a request without fields of its own and answers it locally with a default-built
 * response.
 */
#include "protocol/messages/operations/GetAccountRankDataRequest.h"

#include "protocol/messages/responses/GetAccountRankDataResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetAccountRankDataRequest::StaticClassInfo() {
    using C = GetAccountRankDataRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "GetAccountRankDataRequest", "KorvaneServer.Operations.GetAccountRankDataRequest")
            .Build();
    return info;
}

void GetAccountRankDataRequest::ExecuteImpl() {
    // League and rank are not filled in here, so the response's defaults stand.
    response = std::make_unique<GetAccountRankDataResponse>();
}

}  // namespace KorvaneServer::Operations
