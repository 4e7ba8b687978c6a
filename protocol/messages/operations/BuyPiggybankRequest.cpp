/*
 * Describes the piggybank purchase request and gives it a local answer.
 */
#include "protocol/messages/operations/BuyPiggybankRequest.h"

#include "protocol/messages/responses/BuyPiggybankResponse.h"

namespace KorvaneServer::Operations {

// The registered name keeps the capital P of the member PiggiesIds.
const korv::ClassInfo& BuyPiggybankRequest::StaticClassInfo() {
    using C = BuyPiggybankRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("BuyPiggybankRequest", "KorvaneServer.Operations.BuyPiggybankRequest")
            .Field<&C::PiggiesIds>("PiggiesIds", 0)
            .Build();
    return info;
}

void BuyPiggybankRequest::ExecuteImpl() {
    // The ids are not handed to the response, which is default-constructed whatever the list
    // holds.
    response = std::make_unique<BuyPiggybankResponse>();
}

}  // namespace KorvaneServer::Operations
