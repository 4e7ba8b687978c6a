/*
 * Describes a request with no registered fields of its own and answers it locally with a
 * successful response.
 */
#include "protocol/messages/operations/RevokeRefreshTokenRequest.h"

#include "protocol/messages/responses/RevokeTokenResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& RevokeRefreshTokenRequest::StaticClassInfo() {
    using C = RevokeRefreshTokenRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "RevokeRefreshTokenRequest", "KorvaneServer.Operations.RevokeRefreshTokenRequest")
            .Build();
    return info;
}

void RevokeRefreshTokenRequest::ExecuteImpl() {
    auto answer = std::make_unique<RevokeTokenResponse>();
    // The result is fixed: this method looks up no token before reporting success, and the message
    // beside it carries no text.
    answer->success = true;
    answer->message = std::string();
    response = std::move(answer);
}

}  // namespace KorvaneServer::Operations
