/*
 * Builds the type description of the upgrade selection, registering the whole id list as the
 * single field 0.
 */
#include "protocol/messages/operations/SelectUpgradesRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& SelectUpgradesRequest::StaticClassInfo() {
    using C = SelectUpgradesRequest;
    // Created on first use, then reused.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "SelectUpgradesRequest", "KorvaneServer.Operations.SelectUpgradesRequest")
            .Field<&C::upgradesIds>("upgradesIds", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
