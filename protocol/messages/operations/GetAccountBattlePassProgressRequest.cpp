/*
 * Registers a request that has no fields of its own and answers it locally with a default-built
 * response.
 */
#include "protocol/messages/operations/GetAccountBattlePassProgressRequest.h"

#include "protocol/messages/responses/GetAccountBattlePassProgressResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetAccountBattlePassProgressRequest::StaticClassInfo() {
    using C = GetAccountBattlePassProgressRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "GetAccountBattlePassProgressRequest", "KorvaneServer.Operations.GetAccountBattlePassProgressRequest")
            .Build();
    return info;
}

void GetAccountBattlePassProgressRequest::ExecuteImpl() {
    // No progress is copied from the local account; the response keeps whatever its default
    // constructor sets.
    response = std::make_unique<GetAccountBattlePassProgressResponse>();
}

}  // namespace KorvaneServer::Operations
