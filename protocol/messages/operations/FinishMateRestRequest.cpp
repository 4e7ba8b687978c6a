/*
 * Supplies the class info for a request with two fields, the mate as an enum at 0 and the price as
 * an integer vector at 1.
 */
#include "protocol/messages/operations/FinishMateRestRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& FinishMateRestRequest::StaticClassInfo() {
    using C = FinishMateRestRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "FinishMateRestRequest", "KorvaneServer.Operations.FinishMateRestRequest")
            .Field<&C::mate>("mate", 0)
            .Field<&C::userPrice>("userPrice", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
