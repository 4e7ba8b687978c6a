/*
 * Describes the login answer: error through Field, the server address and new-user flag through
 * Optional.
 */
#include "protocol/messages/responses/LoginResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& LoginResponse::StaticClassInfo() {
    using C = LoginResponse;
    // gameServerAdress can be empty as a std::optional; isNewUser cannot and starts as false.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>("LoginResponse", "KorvaneServer.Operations.LoginResponse")
            .Field<&C::error>("error", 0)
            .Optional<&C::gameServerAdress>("gameServerAdress", 1)
            .Optional<&C::isNewUser>("isNewUser", 2)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
