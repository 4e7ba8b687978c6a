/*
 * Builds the class table for the current tournaments answer, with two lists numbered 0 and 1.
 */
#include "protocol/messages/responses/GetCurrentTournamentsResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetCurrentTournamentsResponse::StaticClassInfo() {
    using C = GetCurrentTournamentsResponse;
    // Each quoted name is separate from its member pointer: renaming a member in C++ leaves the
    // registered name as it was.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "GetCurrentTournamentsResponse", "KorvaneServer.Operations.GetCurrentTournamentsResponse")
            .Field<&C::accountCurrentTournaments>("accountCurrentTournaments", 0)
            .Field<&C::accountTournamentGroupsData>("accountTournamentGroupsData", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
