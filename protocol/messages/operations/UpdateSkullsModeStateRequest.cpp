/*
 * Registers the two switches and the box number as fields 0 to 2, and answers an execution with a
 * default-built response.
 */
#include "protocol/messages/operations/UpdateSkullsModeStateRequest.h"

#include "protocol/messages/responses/UpdateSkullsModeStateResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& UpdateSkullsModeStateRequest::StaticClassInfo() {
    using C = UpdateSkullsModeStateRequest;
    // All three fields are registered whatever their values, so a request that only starts a
    // mission still has rewardBox, at its default of -1.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "UpdateSkullsModeStateRequest", "KorvaneServer.Operations.UpdateSkullsModeStateRequest")
            .Field<&C::activateSkullsDouble>("activateSkullsDouble", 0)
            .Field<&C::rewardBox>("rewardBox", 1)
            .Field<&C::startMission>("startMission", 2)
            .Build();
    return info;
}

// The answer does not depend on which of the three changes was asked for.
void UpdateSkullsModeStateRequest::ExecuteImpl() {
    response = std::make_unique<UpdateSkullsModeStateResponse>();
}

}  // namespace KorvaneServer::Operations
