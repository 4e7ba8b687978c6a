/*
 * Lists the piggybank's id, filling and multiplier for the serializer under numbers 0 to 2; all
 * three are plain Field entries, and the table is built once and shared.
 */
#include "protocol/messages/responses/UpdatePiggybankFillingResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& UpdatePiggybankFillingResponse::StaticClassInfo() {
    using C = UpdatePiggybankFillingResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "UpdatePiggybankFillingResponse", "KorvaneServer.Operations.UpdatePiggybankFillingResponse")
            .Field<&C::piggyId>("piggyId", 0)
            .Field<&C::currentFilling>("currentFilling", 1)
            .Field<&C::multiplier>("multiplier", 2)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
