/*
 * Builds the type description of the piggybank switch, registering the id list as field 0 and the
 * shared on/off flag as field 1.
 */
#include "protocol/messages/operations/ToggleAccountPiggybanksActivationRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& ToggleAccountPiggybanksActivationRequest::StaticClassInfo() {
    using C = ToggleAccountPiggybanksActivationRequest;
    // The registered names keep the members' capital first letters, PiggiesIds and AreActive.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "ToggleAccountPiggybanksActivationRequest",
            "KorvaneServer.Operations.ToggleAccountPiggybanksActivationRequest")
            .Field<&C::PiggiesIds>("PiggiesIds", 0)
            .Field<&C::AreActive>("AreActive", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
