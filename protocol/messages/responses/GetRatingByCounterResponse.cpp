/*
 * Builds the class table for the rating answer, whose single Rating is held by value and
 * registered like the member of a received answer.
 */
#include "protocol/messages/responses/GetRatingByCounterResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetRatingByCounterResponse::StaticClassInfo() {
    using C = GetRatingByCounterResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "GetRatingByCounterResponse", "KorvaneServer.Operations.GetRatingByCounterResponse")
            .Field<&C::rating>("rating", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
