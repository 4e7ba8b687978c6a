/*
 * Class description of the global tournament rating answer, which adds ratingTable to
 * AbstractResponse.
 */
#include "protocol/messages/responses/GlobalTournamentRatingResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GlobalTournamentRatingResponse::StaticClassInfo() {
    using C = GlobalTournamentRatingResponse;
    // The name string is separate from the member pointer, so renaming the member does not change
    // it.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "GlobalTournamentRatingResponse", "KorvaneServer.Operations.GlobalTournamentRatingResponse")
            .Field<&C::ratingTable>("ratingTable", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
