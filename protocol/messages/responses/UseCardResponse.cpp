#include "protocol/messages/responses/UseCardResponse.h"

#include "data/serialization/SharedObjectCodec.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& UseCardResponse::StaticClassInfo() {
    using R = UseCardResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<R, AbstractResponse>("UseCardResponse", "KorvaneServer.Operations.UseCardResponse")
            .Optional<&R::useCardProcessor>("useCardProcessor", 0)
            .Field<&R::actions>("actions", 1)
            .Optional<&R::delayedRequest>("delayedRequest", 2)
            .Optional<&R::isInterruptable>("isInterruptable", 3)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
