/*
 * Describes the reconnect answer: the saved battle, the session values and, through Optional, game
 * type and wave.
 */
#include "protocol/messages/responses/ReconnectGameResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& ReconnectGameResponse::StaticClassInfo() {
    using C = ReconnectGameResponse;
    // savedGame is registered as one byte vector, its contents not described here. An unset
    // selectedWave holds 0.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "ReconnectGameResponse", "KorvaneServer.Operations.ReconnectGameResponse")
            .Field<&C::savedGame>("savedGame", 0)
            .Field<&C::isPvp>("isPvp", 1)
            .Field<&C::turnIndex>("turnIndex", 2)
            .Field<&C::timeRemaining>("timeRemaining", 3)
            .Optional<&C::gameType>("gameType", 4)
            .Optional<&C::selectedWave>("selectedWave", 5)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
