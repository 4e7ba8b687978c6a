/*
 * Registers one flag as the request's field and answers locally with a default-built response.
 */
#include "protocol/messages/operations/GetAlterRewardRequest.h"

#include "protocol/messages/responses/GetAlterRewardsResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetAlterRewardRequest::StaticClassInfo() {
    using C = GetAlterRewardRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "GetAlterRewardRequest", "KorvaneServer.Operations.GetAlterRewardRequest")
            .Field<&C::isGetOnlyLast>("isGetOnlyLast", 0)
            .Build();
    return info;
}

void GetAlterRewardRequest::ExecuteImpl() {
    // The flag is not consulted, so asking for the last reward or for all of them takes the same
    // path.
    response = std::make_unique<GetAlterRewardsResponse>();
}

}  // namespace KorvaneServer::Operations
