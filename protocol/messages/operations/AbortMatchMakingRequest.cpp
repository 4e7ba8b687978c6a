/*
 * Describes a request with a single flag, which is false until set, so a request left at its
 * defaults does not ask for the bot.
 */
#include "protocol/messages/operations/AbortMatchMakingRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& AbortMatchMakingRequest::StaticClassInfo() {
    using C = AbortMatchMakingRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "AbortMatchMakingRequest", "KorvaneServer.Operations.AbortMatchMakingRequest")
            .Field<&C::playWithBot>("playWithBot", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
