/*
 * Builds the class table for the personal tournaments answer.
 */
#include "protocol/messages/responses/GetPersonalTournamentsResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetPersonalTournamentsResponse::StaticClassInfo() {
    using C = GetPersonalTournamentsResponse;
    // The one member takes its type from AccountData::PersonalTournamentList, so a change to that
    // type reaches this table as well.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "GetPersonalTournamentsResponse", "KorvaneServer.Operations.GetPersonalTournamentsResponse")
            .Field<&C::PersonalTournamentStates>("PersonalTournamentStates", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
