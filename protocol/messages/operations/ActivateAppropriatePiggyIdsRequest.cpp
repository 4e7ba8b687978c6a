/*
 * Describes the piggybank activation request and gives it a local answer.
 */
#include "protocol/messages/operations/ActivateAppropriatePiggyIdsRequest.h"

#include "protocol/messages/responses/ActivateAppropriatePiggiesResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& ActivateAppropriatePiggyIdsRequest::StaticClassInfo() {
    using C = ActivateAppropriatePiggyIdsRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "ActivateAppropriatePiggyIdsRequest", "KorvaneServer.Operations.ActivateAppropriatePiggyIdsRequest")
            .Field<&C::piggiesAmount>("piggiesAmount", 0)
            .Build();
    return info;
}

// The response is default-constructed: piggiesAmount is not handed to it, so the amount asked for
// has no effect on what is built here.
void ActivateAppropriatePiggyIdsRequest::ExecuteImpl() {
    response = std::make_unique<ActivateAppropriatePiggiesResponse>();
}

}  // namespace KorvaneServer::Operations
