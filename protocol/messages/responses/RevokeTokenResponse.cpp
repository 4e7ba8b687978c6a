/*
 * Describes the revoke token answer: a success flag and an optional message.
 */
#include "protocol/messages/responses/RevokeTokenResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& RevokeTokenResponse::StaticClassInfo() {
    using C = RevokeTokenResponse;
    // message is a std::optional, so a missing text and an empty one stay distinct in the object.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>("RevokeTokenResponse", "KorvaneServer.Operations.RevokeTokenResponse")
            .Field<&C::success>("success", 0)
            .Optional<&C::message>("message", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
