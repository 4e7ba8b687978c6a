/*
 * Describes the mark app rated answer, whose single own field goes through Optional.
 */
#include "protocol/messages/responses/MarkAppRatedResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& MarkAppRatedResponse::StaticClassInfo() {
    using C = MarkAppRatedResponse;
    // A plain bool has no empty state, so an unset isSuccess reads as false.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>("MarkAppRatedResponse", "KorvaneServer.Operations.MarkAppRatedResponse")
            .Optional<&C::isSuccess>("isSuccess", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
