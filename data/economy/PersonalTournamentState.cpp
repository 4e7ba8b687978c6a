/*
 * Lists for the serializer which members of a tournament run are sent and under which keys.
 */
#include "data/economy/PersonalTournamentState.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& PersonalTournamentState::StaticClassInfo() {
    // TournamentRules has no entry here, so serialization passes it over and other code has to
    // fill it. ClaimedRewardSlots is the one entry registered as optional.
    static const korv::ClassInfo info =
        korv::ClassBuilder<PersonalTournamentState>("PersonalTournamentState",
                                                    "KorvaneServer.GameData.PersonalTournamentState",
                                                    korv::SendableMarker::Own)
            .Field<&PersonalTournamentState::Id>("Id", 0)
            .Field<&PersonalTournamentState::TournamentDataId>("TournamentDataId", 1)
            .Field<&PersonalTournamentState::EndTime>("EndTime", 2)
            .Field<&PersonalTournamentState::Points>("Points", 3)
            .Field<&PersonalTournamentState::Keys>("Keys", 4)
            .Optional<&PersonalTournamentState::ClaimedRewardSlots>("ClaimedRewardSlots", 5)
            .Build();
    return info;
}

}  // namespace KorvaneServer::GameData
