/*
 * Describes the points-reward request and answers it locally by resolving rewardId for the
 * signed-in account; tournamentId is registered but not consulted.
 */
#include "protocol/messages/operations/GetPointsTournamentRewardRequest.h"

#include "protocol/messages/operations/LocalAnswers.h"
#include "protocol/messages/responses/GetPointsTournamentRewardResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetPointsTournamentRewardRequest::StaticClassInfo() {
    using C = GetPointsTournamentRewardRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "GetPointsTournamentRewardRequest", "KorvaneServer.Operations.GetPointsTournamentRewardRequest")
            .Field<&C::rewardId>("rewardId", 0)
            .Field<&C::tournamentId>("tournamentId", 1)
            .Build();
    return info;
}

void GetPointsTournamentRewardRequest::ExecuteImpl() {
    // A negative id ends the call with response unchanged, so -1 yields no answer while 0 goes on
    // to GetReward.
    if (rewardId < 0) return;
    auto answer = std::make_unique<GetPointsTournamentRewardResponse>();
    answer->reward = GameUtils::GetReward(rewardId, LocalAnswers::Account(), false);
    response = std::move(answer);
}

}  // namespace KorvaneServer::Operations
