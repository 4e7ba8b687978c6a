/*
 * Builds the class table for the earned tournament rewards answer, which is one list of integers.
 */
#include "protocol/messages/responses/GetEarnedTournamentRewardsResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetEarnedTournamentRewardsResponse::StaticClassInfo() {
    using C = GetEarnedTournamentRewardsResponse;
    // The registered names follow the class; the operation code its constructor passes is spelled
    // EarnedTournamentRewards, without Get.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "GetEarnedTournamentRewardsResponse", "KorvaneServer.Operations.GetEarnedTournamentRewardsResponse")
            .Field<&C::earnedRewards>("earnedRewards", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
