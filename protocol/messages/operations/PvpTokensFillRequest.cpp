/*
 * Describes a request that registers no fields of its own and answers it locally with zero tokens
 * and a zero check time.
 */
#include "protocol/messages/operations/PvpTokensFillRequest.h"

#include "protocol/messages/responses/PvpTokensFillResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& PvpTokensFillRequest::StaticClassInfo() {
    using C = PvpTokensFillRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "PvpTokensFillRequest", "KorvaneServer.Operations.PvpTokensFillRequest")
            .Build();
    return info;
}

void PvpTokensFillRequest::ExecuteImpl() {
    // Kept under its concrete type until both fields are set, then handed over to response.
    auto answer = std::make_unique<PvpTokensFillResponse>();
    answer->tokensDelta = 0;
    answer->nextCheckTime = 0;
    response = std::move(answer);
}

}  // namespace KorvaneServer::Operations
