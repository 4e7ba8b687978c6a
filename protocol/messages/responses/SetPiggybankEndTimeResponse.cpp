/*
 * Registers the piggybank's id and end time for serialization in a function-local static, which
 * C++ initialises exactly once even when several threads make the first call together.
 */
#include "protocol/messages/responses/SetPiggybankEndTimeResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& SetPiggybankEndTimeResponse::StaticClassInfo() {
    using C = SetPiggybankEndTimeResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "SetPiggybankEndTimeResponse", "KorvaneServer.Operations.SetPiggybankEndTimeResponse")
            .Field<&C::piggyId>("piggyId", 0)
            .Field<&C::endTime>("endTime", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
