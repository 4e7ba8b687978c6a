/*
 * Describes the cash request and answers it by handing its own cash array back in the response.
 */
#include "protocol/messages/operations/AddCashRequest.h"

#include "protocol/messages/responses/AddCashResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& AddCashRequest::StaticClassInfo() {
    using C = AddCashRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("AddCashRequest", "KorvaneServer.Operations.AddCashRequest")
            .Field<&C::cash>("cash", 0)
            .Build();
    return info;
}

void AddCashRequest::ExecuteImpl() {
    auto answer = std::make_unique<AddCashResponse>();
    // The array has to be set before the move below, which leaves answer null.
    answer->cash = cash;
    response = std::move(answer);
}

}  // namespace KorvaneServer::Operations
