/*
 * Builds the type description of the rewarded-video request; its one registered field, action,
 * tells a state query from a watched-video report.
 */
#include "protocol/messages/operations/RewardedVideoRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& RewardedVideoRequest::StaticClassInfo() {
    using C = RewardedVideoRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "RewardedVideoRequest", "KorvaneServer.Operations.RewardedVideoRequest")
            .Field<&C::action>("action", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
