/*
 * Describes the sign-in answer for serialization, registering its eight members as fields 0 to 7.
 */
#include "protocol/messages/responses/AuthorizationResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& AuthorizationResponse::StaticClassInfo() {
    using C = AuthorizationResponse;
    // Every field goes through Optional, including plain ones such as error and the two flags, so
    // the choice does not follow from the member's type. The account and the prepared game are
    // owned pointers and can be null; dataBytes, ip and country can be empty.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "AuthorizationResponse", "KorvaneServer.Operations.AuthorizationResponse")
            .Optional<&C::account>("account", 0)
            .Optional<&C::error>("error", 1)
            .Optional<&C::dataBytes>("dataBytes", 2)
            .Optional<&C::isDailyRewardAvailable>("isDailyRewardAvailable", 3)
            .Optional<&C::gameReadyEvent>("gameReadyEvent", 4)
            .Optional<&C::enableAnalytics>("enableAnalytics", 5)
            .Optional<&C::ip>("ip", 6)
            .Optional<&C::country>("country", 7)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
