/*
 * Provides the serializer with the answer's only member, legendaryPlace, through a table created
 * on the first call and returned by reference from then on.
 */
#include "protocol/messages/responses/UpdateLegendaryPlaceResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& UpdateLegendaryPlaceResponse::StaticClassInfo() {
    using C = UpdateLegendaryPlaceResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "UpdateLegendaryPlaceResponse", "KorvaneServer.Operations.UpdateLegendaryPlaceResponse")
            .Field<&C::legendaryPlace>("legendaryPlace", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
