/*
 * Builds a class table with no members of its own, so the answer adds only its type names and
 * operation code to AbstractResponse.
 */
#include "protocol/messages/responses/ClientIsAFKResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& ClientIsAFKResponse::StaticClassInfo() {
    using C = ClientIsAFKResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>("ClientIsAFKResponse", "KorvaneServer.Operations.ClientIsAFKResponse")
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
