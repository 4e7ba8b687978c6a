/*
 * Describes the next subs offer reward answer: the offer data, the reward and two flags, all
 * through Field.
 */
#include "protocol/messages/responses/RecieveNextSubsOfferRewardResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& RecieveNextSubsOfferRewardResponse::StaticClassInfo() {
    using C = RecieveNextSubsOfferRewardResponse;
    // The spelling Recieve is part of both registered names, so renaming the class means changing
    // these strings too.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "RecieveNextSubsOfferRewardResponse", "KorvaneServer.Operations.RecieveNextSubsOfferRewardResponse")
            .Field<&C::ActiveSubsOfferData>("ActiveSubsOfferData", 0)
            .Field<&C::Reward>("Reward", 1)
            .Field<&C::IsLastStep>("IsLastStep", 2)
            .Field<&C::IsRebuyable>("IsRebuyable", 3)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
