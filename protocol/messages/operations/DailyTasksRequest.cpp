/*
 * Supplies the class info for a request with no fields of its own and no local execution step.
 */
#include "protocol/messages/operations/DailyTasksRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& DailyTasksRequest::StaticClassInfo() {
    using C = DailyTasksRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("DailyTasksRequest", "KorvaneServer.Operations.DailyTasksRequest")
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
