/*
 * Registers the sign-in fields and refuses local execution by throwing, so response is never set
 * here. The client-only isNewUser flag is deliberately absent from the list; adding it would make
 * it part of the described message.
 */
#include "protocol/messages/operations/LoginRequest.h"

#include "core/Exceptions.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& LoginRequest::StaticClassInfo() {
    using C = LoginRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("LoginRequest", "KorvaneServer.Operations.LoginRequest")
            .Field<&C::login>("login", 0)
            .Field<&C::isTutorialStarting>("isTutorialStarting", 1)
            .Optional<&C::clientVersion>("clientVersion", 2)
            .Optional<&C::deviceId>("deviceId", 3)
            .Optional<&C::provider>("provider", 4)
            .Build();
    return info;
}

void LoginRequest::ExecuteImpl() {
    throw korv::NotImplementedException("");
}

}  // namespace KorvaneServer::Operations
