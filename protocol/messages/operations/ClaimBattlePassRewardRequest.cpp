/*
 * Registers a level and a track flag as the request's fields and answers locally with a
 * default-built response.
 */
#include "protocol/messages/operations/ClaimBattlePassRewardRequest.h"

#include "protocol/messages/responses/ClaimBattlePassRewardResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& ClaimBattlePassRewardRequest::StaticClassInfo() {
    using C = ClaimBattlePassRewardRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "ClaimBattlePassRewardRequest", "KorvaneServer.Operations.ClaimBattlePassRewardRequest")
            .Field<&C::level>("level", 0)
            .Field<&C::isPremium>("isPremium", 1)
            .Build();
    return info;
}

void ClaimBattlePassRewardRequest::ExecuteImpl() {
    // Neither field is read: level 7 with isPremium true and level 1 without it take the same
    // path.
    response = std::make_unique<ClaimBattlePassRewardResponse>();
}

}  // namespace KorvaneServer::Operations
