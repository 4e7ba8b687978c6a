/*
 * Registers the piggybank id and its lifetime, and answers locally with a default-constructed
 * response.
 */
#include "protocol/messages/operations/SetPiggybankEndTimeRequest.h"

#include "protocol/messages/responses/SetPiggybankEndTimeResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& SetPiggybankEndTimeRequest::StaticClassInfo() {
    using C = SetPiggybankEndTimeRequest;
    // The numbers 0 and 1 belong to the fields, so keep each with its own member.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "SetPiggybankEndTimeRequest", "KorvaneServer.Operations.SetPiggybankEndTimeRequest")
            .Field<&C::piggyId>("piggyId", 0)
            .Field<&C::piggyLifeTime>("piggyLifeTime", 1)
            .Build();
    return info;
}

void SetPiggybankEndTimeRequest::ExecuteImpl() {
    // Neither the id nor the lifetime is checked or used here.
    response = std::make_unique<SetPiggybankEndTimeResponse>();
}

}  // namespace KorvaneServer::Operations
