/*
 * Registers a request without fields of its own and, when executed locally, answers it with a
 * default-constructed rating table response.
 */
#include "protocol/messages/operations/GetNewAccountsRatingTableRequest.h"

#include "protocol/messages/responses/GetNewAccountsRatingTableResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetNewAccountsRatingTableRequest::StaticClassInfo() {
    using C = GetNewAccountsRatingTableRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "GetNewAccountsRatingTableRequest", "KorvaneServer.Operations.GetNewAccountsRatingTableRequest")
            .Build();
    return info;
}

void GetNewAccountsRatingTableRequest::ExecuteImpl() {
    // No account or table is read here, so the answer is the same for every player.
    response = std::make_unique<GetNewAccountsRatingTableResponse>();
}

}  // namespace KorvaneServer::Operations
