/*
 * Builds the class description of the table rating answer, whose own part is the single field
 * rating.
 */
#include "protocol/messages/responses/GetTableRatingResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetTableRatingResponse::StaticClassInfo() {
    using C = GetTableRatingResponse;
    // A function-local static, so concurrent first calls still build it once.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "GetTableRatingResponse", "KorvaneServer.Operations.GetTableRatingResponse")
            .Field<&C::rating>("rating", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
