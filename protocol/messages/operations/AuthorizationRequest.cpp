/*
 * Describes the sign-in request: login and the two flags go in through Field, the other nine
 * members through Optional.
 */
#include "protocol/messages/operations/AuthorizationRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& AuthorizationRequest::StaticClassInfo() {
    using C = AuthorizationRequest;
    // Optional is not tied to std::optional here: lastAuthorizationTime, provider and gameType are
    // plain members that start at zero, so by themselves they cannot tell an unset value from a
    // zero one.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "AuthorizationRequest", "KorvaneServer.Operations.AuthorizationRequest")
            .Field<&C::login>("login", 0)
            .Optional<&C::userName>("userName", 1)
            .Optional<&C::dataHashes>("dataHashes", 2)
            .Field<&C::isRecconecting>("isRecconecting", 3)
            .Field<&C::continueMatchMaking>("continueMatchMaking", 4)
            .Optional<&C::lastAuthorizationTime>("lastAuthorizationTime", 5)
            .Optional<&C::deviceId>("deviceId", 6)
            .Optional<&C::deviceModel>("deviceModel", 7)
            .Optional<&C::provider>("provider", 8)
            .Optional<&C::buildType>("buildType", 9)
            .Optional<&C::oldGameCenterId>("oldGameCenterId", 10)
            .Optional<&C::gameType>("gameType", 11)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
