/*
 * Describes the whole skulls mode state to the serializer in one table that is built on first use
 * and shared afterwards.
 */
#include "protocol/messages/responses/UpdateSkullsModeStateResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& UpdateSkullsModeStateResponse::StaticClassInfo() {
    using C = UpdateSkullsModeStateResponse;
    // The numbers 0 to 9 follow the declaration order and are each used once; only reward is
    // registered through Optional, so the nine state values before it are plain entries.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "UpdateSkullsModeStateResponse", "KorvaneServer.Operations.UpdateSkullsModeStateResponse")
            .Field<&C::skullsCount>("skullsCount", 0)
            .Field<&C::boxesState>("boxesState", 1)
            .Field<&C::currentDifficulty>("currentDifficulty", 2)
            .Field<&C::currentLaunch>("currentLaunch", 3)
            .Field<&C::pvpWins>("pvpWins", 4)
            .Field<&C::lastDayOfSeason>("lastDayOfSeason", 5)
            .Field<&C::bonusX2Count>("bonusX2Count", 6)
            .Field<&C::bonusMultiplier>("bonusMultiplier", 7)
            .Field<&C::startMission>("startMission", 8)
            .Optional<&C::reward>("reward", 9)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
