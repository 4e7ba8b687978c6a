/*
 * Describes the request's two serialized fields and answers it locally with a response that
 * carries the request's own price.
 */
#include "protocol/messages/operations/BuySubsOfferRequest.h"

#include "protocol/messages/responses/BuySubsOfferResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& BuySubsOfferRequest::StaticClassInfo() {
    using C = BuySubsOfferRequest;
    // A function-local static, so the table is built once, on the first call.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("BuySubsOfferRequest", "KorvaneServer.Operations.BuySubsOfferRequest")
            .Field<&C::Cash>("Cash", 0)
            .Field<&C::SubsOfferId>("SubsOfferId", 1)
            .Build();
    return info;
}

void BuySubsOfferRequest::ExecuteImpl() {
    // Held by its concrete type so Cash can be set before the pointer moves into response.
    auto answer = std::make_unique<BuySubsOfferResponse>();
    answer->Cash = Cash;
    response = std::move(answer);
}

}  // namespace KorvaneServer::Operations
