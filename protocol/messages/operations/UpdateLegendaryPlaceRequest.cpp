/*
 * Describes a request that adds no fields of its own and answers it with a place number drawn at
 * random.
 */
#include "protocol/messages/operations/UpdateLegendaryPlaceRequest.h"

#include "protocol/messages/responses/UpdateLegendaryPlaceResponse.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& UpdateLegendaryPlaceRequest::StaticClassInfo() {
    using C = UpdateLegendaryPlaceRequest;
    // Goes straight to Build() because the class declares no data members; a member added later
    // needs its own registration here.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "UpdateLegendaryPlaceRequest", "KorvaneServer.Operations.UpdateLegendaryPlaceRequest")
            .Build();
    return info;
}

void UpdateLegendaryPlaceRequest::ExecuteImpl() {
    auto answer = std::make_unique<UpdateLegendaryPlaceResponse>();
    // Drawn anew on each execution, so two requests in a row can get different places.
    answer->legendaryPlace = GameUtils::Random(2000);
    response = std::move(answer);
}

}  // namespace KorvaneServer::Operations
