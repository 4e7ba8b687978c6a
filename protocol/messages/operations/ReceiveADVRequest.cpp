/*
 * Registers the two battle flags and answers locally with a fixed response.
 */
#include "protocol/messages/operations/ReceiveADVRequest.h"

#include "protocol/messages/responses/ReceiveADVResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& ReceiveADVRequest::StaticClassInfo() {
    using C = ReceiveADVRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("ReceiveADVRequest", "KorvaneServer.Operations.ReceiveADVRequest")
            .Field<&C::isPvp>("isPvp", 0)
            .Field<&C::isUserWin>("isUserWin", 1)
            .Build();
    return info;
}

void ReceiveADVRequest::ExecuteImpl() {
    // The pair true and 300 is returned whatever the flags hold, so a PvP loss and a non-PvP win
    // get equal answers.
    response = std::make_unique<ReceiveADVResponse>(true, 300);
}

}  // namespace KorvaneServer::Operations
