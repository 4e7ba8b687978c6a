/*
 * Builds the shop counter answer's table on the first call: the id and value are plain entries,
 * and the reward is optional to match its std::optional member.
 */
#include "protocol/messages/responses/UpdateShopCounterResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& UpdateShopCounterResponse::StaticClassInfo() {
    using C = UpdateShopCounterResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "UpdateShopCounterResponse", "KorvaneServer.Operations.UpdateShopCounterResponse")
            .Field<&C::buyCounterId>("buyCounterId", 0)
            .Field<&C::value>("value", 1)
            .Optional<&C::reward>("reward", 2)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
