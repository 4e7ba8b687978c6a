/*
 * Builds the type description of the hero path request, with slotId registered as field 0 on top
 * of AbstractOperation.
 */
#include "protocol/messages/operations/OpenHeroPathSlotRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& OpenHeroPathSlotRequest::StaticClassInfo() {
    using C = OpenHeroPathSlotRequest;
    // Built once, on the first call; later calls return the same object.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "OpenHeroPathSlotRequest", "KorvaneServer.Operations.OpenHeroPathSlotRequest")
            .Field<&C::slotId>("slotId", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
