/*
 * Builds the class tables for the answer and its nested CoolDownState, and fills the answer: each
 * call to Add packs two numbers into one state and files it under a string key.
 */
#include "protocol/messages/responses/GetCoolDownResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetCoolDownResponse::CoolDownState::StaticClassInfo() {
    using N = GetCoolDownResponse::CoolDownState;
    // CoolDownState is a record, not a response, so its table has no AbstractResponse base.
    static const korv::ClassInfo info =
        korv::ClassBuilder<N>("CoolDownState", "KorvaneServer.Operations.GetCoolDownResponse.CoolDownState",
                              korv::SendableMarker::Own)
            .Field<&N::seconds>("seconds", 0)
            .Field<&N::currentPrice>("currentPrice", 1)
            .Build();
    return info;
}

const korv::ClassInfo& GetCoolDownResponse::StaticClassInfo() {
    using C = GetCoolDownResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>("GetCoolDownResponse", "KorvaneServer.Operations.GetCoolDownResponse")
            .Field<&C::items>("items", 0)
            .Build();
    return info;
}

// Values go in without range checks: Add("x", 90, 5) files a state with seconds 90 and
// currentPrice 5 under "x", and zero or negative numbers are stored just the same.
void GetCoolDownResponse::Add(const std::string& strId, int32_t secondsElapsed, int32_t currentPrice) {
    CoolDownState state;
    state.seconds = secondsElapsed;
    state.currentPrice = currentPrice;
    items.Add(strId, state);
}

}  // namespace KorvaneServer::Operations
