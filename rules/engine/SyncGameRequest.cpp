/*
 * Describes SyncGameRequest for serialization, with units as its one optional field, numbered 0.
 */
#include "rules/engine/SyncGameRequest.h"

namespace KorvaneServer::GameOperations {

const korv::ClassInfo& SyncGameRequest::StaticClassInfo() {
    using O = SyncGameRequest;
    // Built on the first call and shared by the later ones.
    static const korv::ClassInfo info =
        korv::ClassBuilder<O, Operations::AbstractOperation>("SyncGameRequest",
                                                             "KorvaneServer.GameOperations.SyncGameRequest")
            .Optional<&O::units>("units", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::GameOperations
