/*
 * Builds the type description of the cooldown request, which names what to cool down by a string
 * key, registered as field 0.
 */
#include "protocol/messages/operations/StartCoolDownRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& StartCoolDownRequest::StaticClassInfo() {
    using C = StartCoolDownRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "StartCoolDownRequest", "KorvaneServer.Operations.StartCoolDownRequest")
            .Field<&C::key>("key", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
