/*
 * Builds the type description of the token upload, registering authenticationToken as field 0.
 */
#include "protocol/messages/operations/SaveRefreshTokenRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& SaveRefreshTokenRequest::StaticClassInfo() {
    using C = SaveRefreshTokenRequest;
    // The registered member is a byte vector, so the token is handled as raw bytes, not text.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "SaveRefreshTokenRequest", "KorvaneServer.Operations.SaveRefreshTokenRequest")
            .Field<&C::authenticationToken>("authenticationToken", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
