/*
 * Builds the start answer's class table once; both members go through Optional, including
 * nextEnergyCheckTime, which is a plain int64_t whose default is -1.
 */
#include "protocol/messages/responses/StartGameResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& StartGameResponse::StaticClassInfo() {
    using C = StartGameResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>("StartGameResponse", "KorvaneServer.Operations.StartGameResponse")
            .Optional<&C::nextEnergyCheckTime>("nextEnergyCheckTime", 0)
            .Optional<&C::errorString>("errorString", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
