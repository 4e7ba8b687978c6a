/*
 * Describes ChooseAlterRewardResponse for serialization, with the same optional reward as
 * CheckAlterRewardResponse.
 */
#include "protocol/messages/responses/ChooseAlterRewardResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& ChooseAlterRewardResponse::StaticClassInfo() {
    using C = ChooseAlterRewardResponse;
    // A new response holds no reward, which differs from holding a default-built one.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "ChooseAlterRewardResponse", "KorvaneServer.Operations.ChooseAlterRewardResponse")
            .Optional<&C::reward>("reward", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
