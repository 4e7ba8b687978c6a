/*
 * Supplies the played card answer's class table, made on demand by a lambda handed to a MadeOnce
 * holder.
 */
#include "protocol/messages/responses/UseCardResponse.h"

#include "data/serialization/SharedObjectCodec.h"
#include "rules/cards/OutOfLineBuild.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& UseCardResponse::StaticClassInfo() {
    using R = UseCardResponse;
    // With constinit the holder itself is initialised at compile time, so it is ready before any
    // call; the table is built later, inside Get.
    static constinit MadeOnce<korv::ClassInfo> table;
    return table.Get([] {
        return korv::ClassBuilder<R, AbstractResponse>("UseCardResponse", "KorvaneServer.Operations.UseCardResponse")
            .Optional<&R::useCardProcessor>("useCardProcessor", 0)
            .Field<&R::actions>("actions", 1)
            .Optional<&R::delayedRequest>("delayedRequest", 2)
            .Optional<&R::isInterruptable>("isInterruptable", 3)
            .Build();
    });
}

}  // namespace KorvaneServer::Operations
