/*
 * Registers the chosen id as the request's one field and answers locally with a default-built
 * response.
 */
#include "protocol/messages/operations/ChooseAlterRewardRequest.h"

#include "protocol/messages/responses/ChooseAlterRewardResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& ChooseAlterRewardRequest::StaticClassInfo() {
    using C = ChooseAlterRewardRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "ChooseAlterRewardRequest", "KorvaneServer.Operations.ChooseAlterRewardRequest")
            .Field<&C::choosenId>("choosenId", 0)
            .Build();
    return info;
}

void ChooseAlterRewardRequest::ExecuteImpl() {
    // Reads neither choosenId nor the client-side members, so the choice does not shape what is
    // built here.
    response = std::make_unique<ChooseAlterRewardResponse>();
}

}  // namespace KorvaneServer::Operations
