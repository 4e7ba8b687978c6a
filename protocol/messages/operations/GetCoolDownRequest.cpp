/*
 * Supplies the class info for a request with no fields of its own; execution is left to
 * AbstractOperation.
 */
#include "protocol/messages/operations/GetCoolDownRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetCoolDownRequest::StaticClassInfo() {
    using C = GetCoolDownRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("GetCoolDownRequest", "KorvaneServer.Operations.GetCoolDownRequest")
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
