/*
 * Builds the type description of the armour unlock request, registering armorType as field 0 on
 * top of AbstractOperation, and shares it between calls.
 */
#include "protocol/messages/operations/UnlockArmorRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& UnlockArmorRequest::StaticClassInfo() {
    using C = UnlockArmorRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("UnlockArmorRequest", "KorvaneServer.Operations.UnlockArmorRequest")
            .Field<&C::armorType>("armorType", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
