/*
 * Registers the four piggybank values as fields 0 to 3 and answers an execution with a
 * default-built response.
 */
#include "protocol/messages/operations/UpdatePiggybankFillingRequest.h"

#include "protocol/messages/responses/UpdatePiggybankFillingResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& UpdatePiggybankFillingRequest::StaticClassInfo() {
    using C = UpdatePiggybankFillingRequest;
    // fillingRate is a float while the other three are 32-bit integers; each field's type comes
    // from the member pointer, so changing a member's type changes what is registered.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "UpdatePiggybankFillingRequest", "KorvaneServer.Operations.UpdatePiggybankFillingRequest")
            .Field<&C::piggyId>("piggyId", 0)
            .Field<&C::fillingRate>("fillingRate", 1)
            .Field<&C::maxFilling>("maxFilling", 2)
            .Field<&C::multiplier>("multiplier", 3)
            .Build();
    return info;
}

// Does no filling arithmetic here: the rate, maximum and multiplier have no effect on the answer.
void UpdatePiggybankFillingRequest::ExecuteImpl() {
    response = std::make_unique<UpdatePiggybankFillingResponse>();
}

}  // namespace KorvaneServer::Operations
