/*
 * Registers claimRewards at index 0 and answers the request locally with a default-constructed
 * response.
 */
#include "protocol/messages/operations/GetPendingRewardsRequest.h"

#include "protocol/messages/responses/GetPendingRewardsResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetPendingRewardsRequest::StaticClassInfo() {
    using C = GetPendingRewardsRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "GetPendingRewardsRequest", "KorvaneServer.Operations.GetPendingRewardsRequest")
            .Field<&C::claimRewards>("claimRewards", 0)
            .Build();
    return info;
}

void GetPendingRewardsRequest::ExecuteImpl() {
    // claimRewards is not read here: true and false give the same answer, and the account stays
    // unchanged.
    response = std::make_unique<GetPendingRewardsResponse>();
}

}  // namespace KorvaneServer::Operations
