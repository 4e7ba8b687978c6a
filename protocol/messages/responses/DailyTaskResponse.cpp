/*
 * Builds the class table for the daily task answer. Its only member is a list, registered under
 * the capitalised name DailyTasks, exactly as the member is spelled.
 */
#include "protocol/messages/responses/DailyTaskResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& DailyTaskResponse::StaticClassInfo() {
    using C = DailyTaskResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>("DailyTaskResponse", "KorvaneServer.Operations.DailyTaskResponse")
            .Field<&C::DailyTasks>("DailyTasks", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
