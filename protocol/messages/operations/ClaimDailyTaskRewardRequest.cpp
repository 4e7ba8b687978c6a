/*
 * Supplies the class info for a request with one field, the task id; execution is left to what
 * AbstractOperation provides.
 */
#include "protocol/messages/operations/ClaimDailyTaskRewardRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& ClaimDailyTaskRewardRequest::StaticClassInfo() {
    using C = ClaimDailyTaskRewardRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "ClaimDailyTaskRewardRequest", "KorvaneServer.Operations.ClaimDailyTaskRewardRequest")
            .Field<&C::taskId>("taskId", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
