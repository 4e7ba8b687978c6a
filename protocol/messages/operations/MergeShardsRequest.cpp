/*
 * Registers the card id and answers locally with a default-constructed response; cardId is not
 * read, and no shards or cards change on the account.
 */
#include "protocol/messages/operations/MergeShardsRequest.h"

#include "protocol/messages/responses/MergeShardsResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& MergeShardsRequest::StaticClassInfo() {
    using C = MergeShardsRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("MergeShardsRequest", "KorvaneServer.Operations.MergeShardsRequest")
            .Field<&C::cardId>("cardId", 0)
            .Build();
    return info;
}

void MergeShardsRequest::ExecuteImpl() {
    response = std::make_unique<MergeShardsResponse>();
}

}  // namespace KorvaneServer::Operations
