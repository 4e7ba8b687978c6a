/*
 * Builds the class table for the daily task claim answer on top of AbstractResponse. Its one
 * member is registered as Optional, matching a std::optional that may hold no reward.
 */
#include "protocol/messages/responses/ClaimDailyTaskRewardResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& ClaimDailyTaskRewardResponse::StaticClassInfo() {
    using C = ClaimDailyTaskRewardResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "ClaimDailyTaskRewardResponse", "KorvaneServer.Operations.ClaimDailyTaskRewardResponse")
            .Optional<&C::reward>("reward", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
