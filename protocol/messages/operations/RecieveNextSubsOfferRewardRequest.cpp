/*
 * Registers SubsOfferId as field 0 and answers the claim locally with a default-constructed
 * response.
 */
#include "protocol/messages/operations/RecieveNextSubsOfferRewardRequest.h"

#include "protocol/messages/responses/RecieveNextSubsOfferRewardResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& RecieveNextSubsOfferRewardRequest::StaticClassInfo() {
    using C = RecieveNextSubsOfferRewardRequest;
    // The type is registered under exactly these spellings, so editing either string changes its
    // registered name.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "RecieveNextSubsOfferRewardRequest", "KorvaneServer.Operations.RecieveNextSubsOfferRewardRequest")
            .Field<&C::SubsOfferId>("SubsOfferId", 0)
            .Build();
    return info;
}

void RecieveNextSubsOfferRewardRequest::ExecuteImpl() {
    // The answer does not depend on SubsOfferId.
    response = std::make_unique<RecieveNextSubsOfferRewardResponse>();
}

}  // namespace KorvaneServer::Operations
