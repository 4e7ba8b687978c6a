/*
 * Registers a request with an empty field list and answers it locally with a default-built
 * response.
 */
#include "protocol/messages/operations/CheckAlterRewardRequest.h"

#include "protocol/messages/responses/CheckAlterRewardResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& CheckAlterRewardRequest::StaticClassInfo() {
    using C = CheckAlterRewardRequest;
    // The header's rewardItems and reward are left out on purpose, so they stay out of the field
    // table.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "CheckAlterRewardRequest", "KorvaneServer.Operations.CheckAlterRewardRequest")
            .Build();
    return info;
}

void CheckAlterRewardRequest::ExecuteImpl() {
    response = std::make_unique<CheckAlterRewardResponse>();
}

}  // namespace KorvaneServer::Operations
