/*
 * Registers the counter id and the delta as fields 0 and 1, and answers an execution with a
 * default-built response.
 */
#include "protocol/messages/operations/UpdateEventsCounterRequest.h"

#include "protocol/messages/responses/UpdateEventsCounterResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& UpdateEventsCounterRequest::StaticClassInfo() {
    using C = UpdateEventsCounterRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "UpdateEventsCounterRequest", "KorvaneServer.Operations.UpdateEventsCounterRequest")
            .Field<&C::CounterId>("CounterId", 0)
            .Field<&C::DeltaValue>("DeltaValue", 1)
            .Build();
    return info;
}

// Reads neither CounterId nor DeltaValue, so the answer is the same for any values; executing
// again puts a new object in response.
void UpdateEventsCounterRequest::ExecuteImpl() {
    response = std::make_unique<UpdateEventsCounterResponse>();
}

}  // namespace KorvaneServer::Operations
