/*
 * Describes AbortMatchMakingResponse for serialization, with the isAborted flag as its single
 * field.
 */
#include "protocol/messages/responses/AbortMatchMakingResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& AbortMatchMakingResponse::StaticClassInfo() {
    using C = AbortMatchMakingResponse;
    // Naming AbstractResponse as the base ties this description to the common response part.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "AbortMatchMakingResponse", "KorvaneServer.Operations.AbortMatchMakingResponse")
            .Field<&C::isAborted>("isAborted", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
