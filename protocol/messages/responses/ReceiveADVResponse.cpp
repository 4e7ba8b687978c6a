/*
 * Describes the receive adv answer: a show flag and a period in seconds.
 */
#include "protocol/messages/responses/ReceiveADVResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& ReceiveADVResponse::StaticClassInfo() {
    using C = ReceiveADVResponse;
    // Both go through Field, so neither is marked optional; they start as false and 0.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>("ReceiveADVResponse", "KorvaneServer.Operations.ReceiveADVResponse")
            .Field<&C::show>("show", 0)
            .Field<&C::minADVPeriodSeconds>("minADVPeriodSeconds", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
