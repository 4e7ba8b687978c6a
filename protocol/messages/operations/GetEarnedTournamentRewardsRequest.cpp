/*
 * Registers the tournament id as the request's field and answers locally with a default-built
 * response.
 */
#include "protocol/messages/operations/GetEarnedTournamentRewardsRequest.h"

#include "protocol/messages/responses/GetEarnedTournamentRewardsResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetEarnedTournamentRewardsRequest::StaticClassInfo() {
    using C = GetEarnedTournamentRewardsRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "GetEarnedTournamentRewardsRequest", "KorvaneServer.Operations.GetEarnedTournamentRewardsRequest")
            .Field<&C::tournamentId>("tournamentId", 0)
            .Build();
    return info;
}

void GetEarnedTournamentRewardsRequest::ExecuteImpl() {
    // tournamentId is not read here, so the tournament asked for has no effect on the object that
    // is built.
    response = std::make_unique<GetEarnedTournamentRewardsResponse>();
}

}  // namespace KorvaneServer::Operations
