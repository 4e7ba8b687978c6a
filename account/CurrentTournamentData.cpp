/*
 * Describes a scheduled tournament to the serialization layer by binding its seven members to wire
 * names and consecutive indexes from 0 to 6.
 */
#include "account/CurrentTournamentData.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& CurrentTournamentData::StaticClassInfo() {
    // The function-local static is built once, on the first call, and every later call returns a
    // reference to that same object.
    static const korv::ClassInfo info =
        korv::ClassBuilder<CurrentTournamentData>("CurrentTournamentData",
                                                  "KorvaneServer.GameData.CurrentTournamentData",
                                                  korv::SendableMarker::Own)
            .Field<&CurrentTournamentData::Id>("Id", 0)
            .Field<&CurrentTournamentData::Data>("Data", 1)
            .Field<&CurrentTournamentData::Status>("Status", 2)
            .Field<&CurrentTournamentData::DateShow>("DateShow", 3)
            .Field<&CurrentTournamentData::DateBegin>("DateBegin", 4)
            .Field<&CurrentTournamentData::DateEnd>("DateEnd", 5)
            .Field<&CurrentTournamentData::DateClose>("DateClose", 6)
            .Build();
    return info;
}

}  // namespace KorvaneServer::GameData
