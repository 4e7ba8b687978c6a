/*
 * Registers a request that has no fields of its own and answers it locally with a default-built
 * response.
 */
#include "protocol/messages/operations/GetCurrentBattlePassDataRequest.h"

#include "protocol/messages/responses/GetCurrentBattlePassDataResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetCurrentBattlePassDataRequest::StaticClassInfo() {
    using C = GetCurrentBattlePassDataRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "GetCurrentBattlePassDataRequest", "KorvaneServer.Operations.GetCurrentBattlePassDataRequest")
            .Build();
    return info;
}

void GetCurrentBattlePassDataRequest::ExecuteImpl() {
    // Neither season nor progress is set here, so the response's defaults stand.
    response = std::make_unique<GetCurrentBattlePassDataResponse>();
}

}  // namespace KorvaneServer::Operations
