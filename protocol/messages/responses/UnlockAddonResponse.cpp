/*
 * Sets up the class table of the unlock addon answer on first use; both members are registered
 * through Optional, in line with their std::optional types.
 */
#include "protocol/messages/responses/UnlockAddonResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& UnlockAddonResponse::StaticClassInfo() {
    using C = UnlockAddonResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>("UnlockAddonResponse", "KorvaneServer.Operations.UnlockAddonResponse")
            .Optional<&C::reward>("reward", 0)
            .Optional<&C::price>("price", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
