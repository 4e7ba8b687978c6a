/*
 * Registers a request without fields of its own and answers it locally with no energy gained.
 */
#include "protocol/messages/operations/EnergyFillRequest.h"

#include "protocol/messages/responses/EnergyFillResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& EnergyFillRequest::StaticClassInfo() {
    using C = EnergyFillRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("EnergyFillRequest", "KorvaneServer.Operations.EnergyFillRequest")
            .Build();
    return info;
}

void EnergyFillRequest::ExecuteImpl() {
    auto answer = std::make_unique<EnergyFillResponse>();
    // Both values are written explicitly, so the answer does not depend on the response's own
    // defaults.
    answer->energyDelta = 0;
    answer->nextCheckTime = 0;
    response = std::move(answer);
}

}  // namespace KorvaneServer::Operations
