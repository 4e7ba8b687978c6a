/*
 * Describes the ready-for-turn answer: the timer value and the client time.
 */
#include "protocol/messages/responses/PlayerReadyForTurnResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& PlayerReadyForTurnResponse::StaticClassInfo() {
    using C = PlayerReadyForTurnResponse;
    // Both members are int64_t, so the compiler would not notice a swap; keep each name with its
    // own member.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "PlayerReadyForTurnResponse", "KorvaneServer.Operations.PlayerReadyForTurnResponse")
            .Field<&C::currentTimerValueMs>("currentTimerValueMs", 0)
            .Field<&C::clientTime>("clientTime", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
