/*
 * Class description of the local tournament rating answer, with the same shape as the global one:
 * a single ratingTable at 0.
 */
#include "protocol/messages/responses/LocalTournamentRatingResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& LocalTournamentRatingResponse::StaticClassInfo() {
    using C = LocalTournamentRatingResponse;
    // Only the class and its names differ from the global description.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "LocalTournamentRatingResponse", "KorvaneServer.Operations.LocalTournamentRatingResponse")
            .Field<&C::ratingTable>("ratingTable", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
