/*
 * Builds the class table for the pending rewards answer, with the flag as a Field and the list as
 * Optional, so the flag can stand without a list.
 */
#include "protocol/messages/responses/GetPendingRewardsResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetPendingRewardsResponse::StaticClassInfo() {
    using C = GetPendingRewardsResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "GetPendingRewardsResponse", "KorvaneServer.Operations.GetPendingRewardsResponse")
            .Field<&C::hasPendingRewards>("hasPendingRewards", 0)
            .Optional<&C::rewards>("rewards", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
