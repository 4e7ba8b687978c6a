/*
 * Describes ClaimBattlePassRewardResponse for serialization, with the claimed reward as its single
 * field.
 */
#include "protocol/messages/responses/ClaimBattlePassRewardResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& ClaimBattlePassRewardResponse::StaticClassInfo() {
    using C = ClaimBattlePassRewardResponse;
    // Uses Field, not Optional: the reward is held by value, so there is no missing state to test
    // for.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "ClaimBattlePassRewardResponse", "KorvaneServer.Operations.ClaimBattlePassRewardResponse")
            .Field<&C::reward>("reward", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
