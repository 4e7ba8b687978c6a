/*
 * Builds the class table for the leagues season answer: the season's end time and the previous
 * league and rank.
 */
#include "protocol/messages/responses/GetLeaguesSeasonDataResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetLeaguesSeasonDataResponse::StaticClassInfo() {
    using C = GetLeaguesSeasonDataResponse;
    // Field takes each type from the member pointer, so the 64-bit seasonEndTime needs no
    // different call from the 32-bit members.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "GetLeaguesSeasonDataResponse", "KorvaneServer.Operations.GetLeaguesSeasonDataResponse")
            .Field<&C::seasonEndTime>("seasonEndTime", 0)
            .Field<&C::prevLeague>("prevLeague", 1)
            .Field<&C::prevRank>("prevRank", 2)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
