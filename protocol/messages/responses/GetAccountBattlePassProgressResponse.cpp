/*
 * Builds the class table for the account's battle pass progress: the points, the premium last day
 * and two lists of claimed levels.
 */
#include "protocol/messages/responses/GetAccountBattlePassProgressResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetAccountBattlePassProgressResponse::StaticClassInfo() {
    using C = GetAccountBattlePassProgressResponse;
    // The common and premium lists have the same type, so swapping their member pointers would
    // still compile and put each list under the other's name.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "GetAccountBattlePassProgressResponse", "KorvaneServer.Operations.GetAccountBattlePassProgressResponse")
            .Field<&C::battlePassPoints>("battlePassPoints", 0)
            .Field<&C::premiumBattlePassLastDay>("premiumBattlePassLastDay", 1)
            .Field<&C::commonRewardClaimedLevels>("commonRewardClaimedLevels", 2)
            .Field<&C::premiumRewardClaimedLevels>("premiumRewardClaimedLevels", 3)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
