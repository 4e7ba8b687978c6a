/*
 * Describes the lobby special messages answer: the outer class registers the list, the nested
 * class the contents of one message.
 */
#include "protocol/messages/responses/LobbySpecialMessagesResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& LobbySpecialMessagesResponse::LobbySpecialMessage::StaticClassInfo() {
    using N = LobbySpecialMessagesResponse::LobbySpecialMessage;
    // A member becomes part of the description only through a line in this chain, which is how
    // store stays out. The numbers run from 0 to 5, so the next one free is 6.
    static const korv::ClassInfo info =
        korv::ClassBuilder<N>("LobbySpecialMessage",
                              "KorvaneServer.Operations.LobbySpecialMessagesResponse.LobbySpecialMessage",
                              korv::SendableMarker::Own)
            .Field<&N::id>("id", 0)
            .Field<&N::endTime>("endTime", 1)
            .Field<&N::headerTextKey>("headerTextKey", 2)
            .Field<&N::messageTextKey>("messageTextKey", 3)
            .Field<&N::screenId>("screenId", 4)
            .Field<&N::argument>("argument", 5)
            .Build();
    return info;
}

const korv::ClassInfo& LobbySpecialMessagesResponse::StaticClassInfo() {
    using C = LobbySpecialMessagesResponse;
    // Independent of the description above: each is built when its own function is first called.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "LobbySpecialMessagesResponse", "KorvaneServer.Operations.LobbySpecialMessagesResponse")
            .Field<&C::specialMessages>("specialMessages", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
