/*
 * Describes the get reward by id answer to the serializer: one field, reward, on top of
 * AbstractResponse.
 */
#include "protocol/messages/responses/GetRewardByIdResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetRewardByIdResponse::StaticClassInfo() {
    using C = GetRewardByIdResponse;
    // Built on the first call and shared by later ones.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "GetRewardByIdResponse", "KorvaneServer.Operations.GetRewardByIdResponse")
            .Field<&C::reward>("reward", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
