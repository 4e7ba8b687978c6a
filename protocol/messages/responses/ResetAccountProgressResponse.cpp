/*
 * Describes the reset account progress answer, whose one own field is the isReset flag.
 */
#include "protocol/messages/responses/ResetAccountProgressResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& ResetAccountProgressResponse::StaticClassInfo() {
    using C = ResetAccountProgressResponse;
    // Goes through Field, unlike isSuccess of the mark app rated answer.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "ResetAccountProgressResponse", "KorvaneServer.Operations.ResetAccountProgressResponse")
            .Field<&C::isReset>("isReset", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
