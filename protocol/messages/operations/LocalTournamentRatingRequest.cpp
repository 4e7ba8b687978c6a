/*
 * Registers the group, subgroup and tournament that identify a rating table, and answers locally
 * with a default-constructed response.
 */
#include "protocol/messages/operations/LocalTournamentRatingRequest.h"

#include "protocol/messages/responses/LocalTournamentRatingResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& LocalTournamentRatingRequest::StaticClassInfo() {
    using C = LocalTournamentRatingRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "LocalTournamentRatingRequest", "KorvaneServer.Operations.LocalTournamentRatingRequest")
            .Field<&C::groupId>("groupId", 0)
            .Field<&C::subgroup>("subgroup", 1)
            .Field<&C::tournamentId>("tournamentId", 2)
            .Build();
    return info;
}

void LocalTournamentRatingRequest::ExecuteImpl() {
    // None of the three ids is read here, so different groups get the same answer.
    response = std::make_unique<LocalTournamentRatingResponse>();
}

}  // namespace KorvaneServer::Operations
