/*
 * Builds the one class table for this answer on the first call and returns the same reference
 * afterwards, with the inherited part coming from AbstractResponse.
 */
#include "protocol/messages/responses/RewardedVideoResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& RewardedVideoResponse::StaticClassInfo() {
    using C = RewardedVideoResponse;
    // Numbers 0 to 2 are each used once, in declaration order.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "RewardedVideoResponse", "KorvaneServer.Operations.RewardedVideoResponse")
            .Field<&C::videosAvailableToWatch>("videosAvailableToWatch", 0)
            .Field<&C::coolDownSeconds>("coolDownSeconds", 1)
            .Optional<&C::cash>("cash", 2)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
