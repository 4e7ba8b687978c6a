/*
 * Builds the class table for the subs offers answer, with the active offers numbered 0 and the
 * available ones 1.
 */
#include "protocol/messages/responses/GetAccountSubsOffersResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetAccountSubsOffersResponse::StaticClassInfo() {
    using C = GetAccountSubsOffersResponse;
    // The names follow the members, not the element types: AvailableSubsOffers holds
    // AccountShownSubsOfferData records.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "GetAccountSubsOffersResponse", "KorvaneServer.Operations.GetAccountSubsOffersResponse")
            .Field<&C::ActiveSubsOffers>("ActiveSubsOffers", 0)
            .Field<&C::AvailableSubsOffers>("AvailableSubsOffers", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
