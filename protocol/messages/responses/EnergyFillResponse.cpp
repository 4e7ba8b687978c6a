/*
 * Builds the class table for the energy answer, with the energy change as a Field and the next
 * check time as Optional.
 */
#include "protocol/messages/responses/EnergyFillResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& EnergyFillResponse::StaticClassInfo() {
    using C = EnergyFillResponse;
    // nextCheckTime is a plain int64_t, so if it is never set it reads 0 rather than empty.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>("EnergyFillResponse", "KorvaneServer.Operations.EnergyFillResponse")
            .Field<&C::energyDelta>("energyDelta", 0)
            .Optional<&C::nextCheckTime>("nextCheckTime", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
