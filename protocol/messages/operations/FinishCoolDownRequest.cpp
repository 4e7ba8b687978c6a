/*
 * Supplies the class info for a request with two fields, a string key at 0 and a price at 1 held
 * as a vector of integers.
 */
#include "protocol/messages/operations/FinishCoolDownRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& FinishCoolDownRequest::StaticClassInfo() {
    using C = FinishCoolDownRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "FinishCoolDownRequest", "KorvaneServer.Operations.FinishCoolDownRequest")
            .Field<&C::key>("key", 0)
            .Field<&C::price>("price", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
