/*
 * Describes UpgradeMateRequest for serialization with the mate as its single field.
 */
#include "protocol/messages/operations/UpgradeMateRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& UpgradeMateRequest::StaticClassInfo() {
    using C = UpgradeMateRequest;
    // Registering upgradeId or upgradeStatus here would make them part of the message.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("UpgradeMateRequest", "KorvaneServer.Operations.UpgradeMateRequest")
            .Field<&C::mate>("mate", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
