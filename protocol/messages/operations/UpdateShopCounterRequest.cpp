/*
 * Registers the counter id and its change as fields 0 and 1, and answers an execution with a
 * default-built response.
 */
#include "protocol/messages/operations/UpdateShopCounterRequest.h"

#include "protocol/messages/responses/UpdateShopCounterResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& UpdateShopCounterRequest::StaticClassInfo() {
    using C = UpdateShopCounterRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "UpdateShopCounterRequest", "KorvaneServer.Operations.UpdateShopCounterRequest")
            .Field<&C::counterId>("counterId", 0)
            .Field<&C::delta>("delta", 1)
            .Build();
    return info;
}

// The new object becomes the response as it stands; counterId and delta are neither read nor
// changed.
void UpdateShopCounterRequest::ExecuteImpl() {
    response = std::make_unique<UpdateShopCounterResponse>();
}

}  // namespace KorvaneServer::Operations
