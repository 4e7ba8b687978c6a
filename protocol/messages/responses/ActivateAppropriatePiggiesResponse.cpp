/*
 * Describes the response for serialization, with the list of piggybank ids as its single field.
 */
#include "protocol/messages/responses/ActivateAppropriatePiggiesResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& ActivateAppropriatePiggiesResponse::StaticClassInfo() {
    using C = ActivateAppropriatePiggiesResponse;
    // Retyping the field name with a Latin a gives a different string that looks the same on
    // screen.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "ActivateAppropriatePiggiesResponse", "KorvaneServer.Operations.ActivateAppropriatePiggiesResponse")
            .Field<&C::appropriatePiggyIds>("аppropriatePiggyIds", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
