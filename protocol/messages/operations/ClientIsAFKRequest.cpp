/*
 * Registers a request without fields of its own; the operation code set in its constructor tells
 * it apart.
 */
#include "protocol/messages/operations/ClientIsAFKRequest.h"

#include "protocol/messages/responses/ClientIsAFKResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& ClientIsAFKRequest::StaticClassInfo() {
    using C = ClientIsAFKRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("ClientIsAFKRequest", "KorvaneServer.Operations.ClientIsAFKRequest")
            .Build();
    return info;
}

void ClientIsAFKRequest::ExecuteImpl() {
    // The local answer is a default-built response.
    response = std::make_unique<ClientIsAFKResponse>();
}

}  // namespace KorvaneServer::Operations
