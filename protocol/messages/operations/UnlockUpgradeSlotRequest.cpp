/*
 * Describes UnlockUpgradeSlotRequest for serialization, registering the target type, slot index
 * and upgrade id as fields 0 to 2.
 */
#include "protocol/messages/operations/UnlockUpgradeSlotRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& UnlockUpgradeSlotRequest::StaticClassInfo() {
    using C = UnlockUpgradeSlotRequest;
    // A function-local static: the description is built on the first call, and later calls return
    // a reference to the same object.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "UnlockUpgradeSlotRequest", "KorvaneServer.Operations.UnlockUpgradeSlotRequest")
            .Field<&C::targetType>("targetType", 0)
            .Field<&C::slotIndex>("slotIndex", 1)
            .Field<&C::upgradeId>("upgradeId", 2)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
