/*
 * Registers the rating at index 0 and acknowledges it locally.
 */
#include "protocol/messages/operations/MarkAppRatedRequest.h"

#include "protocol/messages/responses/MarkAppRatedResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& MarkAppRatedRequest::StaticClassInfo() {
    using C = MarkAppRatedRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("MarkAppRatedRequest", "KorvaneServer.Operations.MarkAppRatedRequest")
            .Field<&C::rating>("rating", 0)
            .Build();
    return info;
}

void MarkAppRatedRequest::ExecuteImpl() {
    auto answer = std::make_unique<MarkAppRatedResponse>();
    // Success is reported for any rating, with no range check, and neither the rating nor the
    // account is changed.
    answer->isSuccess = true;
    response = std::move(answer);
}

}  // namespace KorvaneServer::Operations
