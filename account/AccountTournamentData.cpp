/*
 * Describes the tournament record to the serializer, giving each listed field its name and index.
 */
#include "account/AccountTournamentData.h"

namespace KorvaneServer::GameData {

// The description is built on the first call and shared afterwards. EarnedRewards is deliberately
// absent from the list, and the indexes must stay distinct.
const korv::ClassInfo& AccountTournamentData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<AccountTournamentData>("AccountTournamentData",
                                                  "KorvaneServer.GameData.AccountTournamentData",
                                                  korv::SendableMarker::Own)
            .Field<&AccountTournamentData::tournamentId>("tournamentId", 0)
            .Field<&AccountTournamentData::groupId>("groupId", 1)
            .Field<&AccountTournamentData::subgroup>("subgroup", 2)
            .Build();
    return info;
}

}  // namespace KorvaneServer::GameData
