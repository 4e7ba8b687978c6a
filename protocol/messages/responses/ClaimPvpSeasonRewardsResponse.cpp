/*
 * Builds the class table for the season rewards claim. The rewards are a plain vector registered
 * with Field, so "nothing granted" is an empty vector rather than a missing value.
 */
#include "protocol/messages/responses/ClaimPvpSeasonRewardsResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& ClaimPvpSeasonRewardsResponse::StaticClassInfo() {
    using C = ClaimPvpSeasonRewardsResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "ClaimPvpSeasonRewardsResponse", "KorvaneServer.Operations.ClaimPvpSeasonRewardsResponse")
            .Field<&C::rewards>("rewards", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
