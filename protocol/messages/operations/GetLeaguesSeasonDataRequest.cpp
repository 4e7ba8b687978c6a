/*
 * Describes a request that has no fields of its own and answers it locally with a
 * default-constructed response.
 */
#include "protocol/messages/operations/GetLeaguesSeasonDataRequest.h"

#include "protocol/messages/responses/GetLeaguesSeasonDataResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetLeaguesSeasonDataRequest::StaticClassInfo() {
    using C = GetLeaguesSeasonDataRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "GetLeaguesSeasonDataRequest", "KorvaneServer.Operations.GetLeaguesSeasonDataRequest")
            .Build();
    return info;
}

void GetLeaguesSeasonDataRequest::ExecuteImpl() {
    // Nothing is filled in, so the caller sees the response's own defaults and needs no signed-in
    // account.
    response = std::make_unique<GetLeaguesSeasonDataResponse>();
}

}  // namespace KorvaneServer::Operations
