/*
 * Registers the list of increments as one field at index 0, so a single request can carry changes
 * to several counters.
 */
#include "protocol/messages/operations/IncrementRatingCounterRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& IncrementRatingCounterRequest::StaticClassInfo() {
    using C = IncrementRatingCounterRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "IncrementRatingCounterRequest", "KorvaneServer.Operations.IncrementRatingCounterRequest")
            .Field<&C::increments>("increments", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
