/*
 * Describes the tokens fill answer: a token delta and, through Optional, the next check time.
 */
#include "protocol/messages/responses/PvpTokensFillResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& PvpTokensFillResponse::StaticClassInfo() {
    using C = PvpTokensFillResponse;
    // nextCheckTime has no empty state and holds 0 until set.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "PvpTokensFillResponse", "KorvaneServer.Operations.PvpTokensFillResponse")
            .Field<&C::tokensDelta>("tokensDelta", 0)
            .Optional<&C::nextCheckTime>("nextCheckTime", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
