/*
 * Describes the two members of the save card answer to the serializer, in a table that is built
 * once on first use and then shared by all callers.
 */
#include "protocol/messages/responses/SaveCardResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& SaveCardResponse::StaticClassInfo() {
    using C = SaveCardResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>("SaveCardResponse", "KorvaneServer.Operations.SaveCardResponse")
            .Field<&C::success>("success", 0)
            .Field<&C::saveLevel>("saveLevel", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
