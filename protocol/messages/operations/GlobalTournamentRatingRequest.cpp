/*
 * Registers both tournament ids and answers locally with a default-constructed rating response.
 */
#include "protocol/messages/operations/GlobalTournamentRatingRequest.h"

#include "protocol/messages/responses/GlobalTournamentRatingResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GlobalTournamentRatingRequest::StaticClassInfo() {
    using C = GlobalTournamentRatingRequest;
    // The requested tournamentId comes first and currentTournamentId second. Both are int32_t, so
    // swapping their indexes would still compile.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "GlobalTournamentRatingRequest", "KorvaneServer.Operations.GlobalTournamentRatingRequest")
            .Field<&C::tournamentId>("tournamentId", 0)
            .Field<&C::currentTournamentId>("currentTournamentId", 1)
            .Build();
    return info;
}

void GlobalTournamentRatingRequest::ExecuteImpl() {
    response = std::make_unique<GlobalTournamentRatingResponse>();
}

}  // namespace KorvaneServer::Operations
