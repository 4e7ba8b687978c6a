/*
 * Describes a request without fields of its own and answers it locally with a default-constructed
 * response.
 */
#include "protocol/messages/operations/LobbySpecialMessagesRequest.h"

#include "protocol/messages/responses/LobbySpecialMessagesResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& LobbySpecialMessagesRequest::StaticClassInfo() {
    using C = LobbySpecialMessagesRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "LobbySpecialMessagesRequest", "KorvaneServer.Operations.LobbySpecialMessagesRequest")
            .Build();
    return info;
}

void LobbySpecialMessagesRequest::ExecuteImpl() {
    // Executing again replaces the earlier response with a new one, so don't keep pointers into
    // the old one.
    response = std::make_unique<LobbySpecialMessagesResponse>();
}

}  // namespace KorvaneServer::Operations
