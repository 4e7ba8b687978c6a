/*
 * Registers the three values that select a rating slice, at indexes 0 to 2; this request has no
 * ExecuteImpl of its own and relies on the base class.
 */
#include "protocol/messages/operations/GetTableRatingRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetTableRatingRequest::StaticClassInfo() {
    using C = GetTableRatingRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "GetTableRatingRequest", "KorvaneServer.Operations.GetTableRatingRequest")
            .Field<&C::radius>("radius", 0)
            .Field<&C::isPlayerIncluded>("isPlayerIncluded", 1)
            .Field<&C::offset>("offset", 2)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
