/*
 * Describes the merge shards answer: a card id and a count.
 */
#include "protocol/messages/responses/MergeShardsResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& MergeShardsResponse::StaticClassInfo() {
    using C = MergeShardsResponse;
    // Both members are int32_t, so pairing a name with the wrong one would still compile.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>("MergeShardsResponse", "KorvaneServer.Operations.MergeShardsResponse")
            .Field<&C::cardId>("cardId", 0)
            .Field<&C::count>("count", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
