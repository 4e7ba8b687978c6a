/*
 * Builds the type description of a request that adds no registered fields, so its operation code
 * alone says what is asked.
 */
#include "protocol/messages/operations/ResetAccountProgressRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& ResetAccountProgressRequest::StaticClassInfo() {
    using C = ResetAccountProgressRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "ResetAccountProgressRequest", "KorvaneServer.Operations.ResetAccountProgressRequest")
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
