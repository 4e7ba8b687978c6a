/*
 * Registers the counter columns as a plain field and both size limits as optional ones; a new
 * request starts with 100 top rows and a neighbour radius of 10.
 */
#include "protocol/messages/operations/GetRatingByCounterRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetRatingByCounterRequest::StaticClassInfo() {
    using C = GetRatingByCounterRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "GetRatingByCounterRequest", "KorvaneServer.Operations.GetRatingByCounterRequest")
            .Field<&C::columns>("columns", 0)
            .Optional<&C::topCount>("topCount", 1)
            .Optional<&C::neighbourRadius>("neighbourRadius", 2)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
