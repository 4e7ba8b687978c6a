/*
 * Supplies the class info for a request with three fields: card id, number of copies and a flag. A
 * default-built request has a count of 0 and the flag off.
 */
#include "protocol/messages/operations/DisassembleCardRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& DisassembleCardRequest::StaticClassInfo() {
    using C = DisassembleCardRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "DisassembleCardRequest", "KorvaneServer.Operations.DisassembleCardRequest")
            .Field<&C::cardId>("cardId", 0)
            .Field<&C::count>("count", 1)
            .Field<&C::cardsUseCheckIsSkipped>("cardsUseCheckIsSkipped", 2)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
