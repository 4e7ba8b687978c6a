/*
 * Builds the class table for the points tournament reward answer, the same shape as the place
 * reward answer but with its own type names and operation code.
 */
#include "protocol/messages/responses/GetPointsTournamentRewardResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetPointsTournamentRewardResponse::StaticClassInfo() {
    using C = GetPointsTournamentRewardResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "GetPointsTournamentRewardResponse", "KorvaneServer.Operations.GetPointsTournamentRewardResponse")
            .Field<&C::reward>("reward", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
