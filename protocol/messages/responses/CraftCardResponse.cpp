/*
 * Builds the class table for the craft answer, pairing each member with a name and a number.
 */
#include "protocol/messages/responses/CraftCardResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& CraftCardResponse::StaticClassInfo() {
    using C = CraftCardResponse;
    // Initialised once, on the first call, even if threads race; later calls return the same
    // object.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>("CraftCardResponse", "KorvaneServer.Operations.CraftCardResponse")
            .Field<&C::cardId>("cardId", 0)
            .Field<&C::success>("success", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
