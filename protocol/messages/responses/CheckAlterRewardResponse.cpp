/*
 * Describes CheckAlterRewardResponse for serialization, with a reward that may be missing.
 */
#include "protocol/messages/responses/CheckAlterRewardResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& CheckAlterRewardResponse::StaticClassInfo() {
    using C = CheckAlterRewardResponse;
    // reward is a std::optional: test that it holds a value before reading it.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "CheckAlterRewardResponse", "KorvaneServer.Operations.CheckAlterRewardResponse")
            .Optional<&C::reward>("reward", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
