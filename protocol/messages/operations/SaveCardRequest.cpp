/*
 * Describes a request with no registered fields of its own and refuses local execution by
 * throwing.
 */
#include "protocol/messages/operations/SaveCardRequest.h"

#include "core/Exceptions.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& SaveCardRequest::StaticClassInfo() {
    using C = SaveCardRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("SaveCardRequest", "KorvaneServer.Operations.SaveCardRequest")
            .Build();
    return info;
}

void SaveCardRequest::ExecuteImpl() {
    // The message starts with the registered full name: "KorvaneServer.Operations.SaveCardRequest
    // is not implemented!"
    throw korv::NotImplementedException(StaticClassInfo().fullName + " is not implemented!");
}

}  // namespace KorvaneServer::Operations
