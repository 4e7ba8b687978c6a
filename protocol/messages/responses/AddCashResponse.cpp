/*
 * Describes AddCashResponse for serialization, with cash as its single field.
 */
#include "protocol/messages/responses/AddCashResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& AddCashResponse::StaticClassInfo() {
    using C = AddCashResponse;
    // cash is a vector of integers, not one amount, and may be empty.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>("AddCashResponse", "KorvaneServer.Operations.AddCashResponse")
            .Field<&C::cash>("cash", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
