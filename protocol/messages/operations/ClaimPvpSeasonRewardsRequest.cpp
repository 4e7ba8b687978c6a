/*
 * Registers a request that has no fields of its own and answers it locally with a default-built
 * response.
 */
#include "protocol/messages/operations/ClaimPvpSeasonRewardsRequest.h"

#include "protocol/messages/responses/ClaimPvpSeasonRewardsResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& ClaimPvpSeasonRewardsRequest::StaticClassInfo() {
    using C = ClaimPvpSeasonRewardsRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "ClaimPvpSeasonRewardsRequest", "KorvaneServer.Operations.ClaimPvpSeasonRewardsRequest")
            .Build();
    return info;
}

void ClaimPvpSeasonRewardsRequest::ExecuteImpl() {
    // The account is not touched here, so running this step grants no season rewards by itself.
    response = std::make_unique<ClaimPvpSeasonRewardsResponse>();
}

}  // namespace KorvaneServer::Operations
