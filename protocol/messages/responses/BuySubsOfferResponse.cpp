/*
 * Describes BuySubsOfferResponse for serialization, with the Cash list as its single field.
 */
#include "protocol/messages/responses/BuySubsOfferResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& BuySubsOfferResponse::StaticClassInfo() {
    using C = BuySubsOfferResponse;
    // The registered name has a capital C, unlike the cash field of AddCashResponse.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>("BuySubsOfferResponse", "KorvaneServer.Operations.BuySubsOfferResponse")
            .Field<&C::Cash>("Cash", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
