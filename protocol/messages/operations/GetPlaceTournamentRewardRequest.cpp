/*
 * Describes the place-reward request and executes it locally. The reward is resolved from rewardId
 * against the signed-in account; the group and tournament fields are registered for the message
 * but play no part in the local result.
 */
#include "protocol/messages/operations/GetPlaceTournamentRewardRequest.h"

#include "protocol/messages/operations/LocalAnswers.h"
#include "protocol/messages/responses/GetPlaceTournamentRewardResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetPlaceTournamentRewardRequest::StaticClassInfo() {
    using C = GetPlaceTournamentRewardRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "GetPlaceTournamentRewardRequest", "KorvaneServer.Operations.GetPlaceTournamentRewardRequest")
            .Field<&C::groupId>("groupId", 0)
            .Field<&C::subgroupId>("subgroupId", 1)
            .Field<&C::currentTournamentId>("currentTournamentId", 2)
            .Field<&C::tournamentId>("tournamentId", 3)
            .Field<&C::rewardId>("rewardId", 4)
            .Field<&C::isGlobal>("isGlobal", 5)
            .Build();
    return info;
}

void GetPlaceTournamentRewardRequest::ExecuteImpl() {
    // A negative id leaves response untouched and never reaches the account lookup; 0 is accepted
    // as an id.
    if (rewardId < 0) return;
    auto answer = std::make_unique<GetPlaceTournamentRewardResponse>();
    answer->reward = GameUtils::GetReward(rewardId, LocalAnswers::Account(), false);
    response = std::move(answer);
}

}  // namespace KorvaneServer::Operations
