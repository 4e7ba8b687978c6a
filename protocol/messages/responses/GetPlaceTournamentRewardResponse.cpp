/*
 * Builds the class table for the place tournament reward answer. It holds one reward by value, so
 * the member itself cannot say that no reward was given.
 */
#include "protocol/messages/responses/GetPlaceTournamentRewardResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetPlaceTournamentRewardResponse::StaticClassInfo() {
    using C = GetPlaceTournamentRewardResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "GetPlaceTournamentRewardResponse", "KorvaneServer.Operations.GetPlaceTournamentRewardResponse")
            .Field<&C::reward>("reward", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
