/*
 * Registers the three values of a saved card and refuses local execution by throwing.
 */
#include "protocol/messages/operations/LogSaveCardRequest.h"

#include "core/Exceptions.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& LogSaveCardRequest::StaticClassInfo() {
    using C = LogSaveCardRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("LogSaveCardRequest", "KorvaneServer.Operations.LogSaveCardRequest")
            .Field<&C::cardId>("cardId", 0)
            .Field<&C::cardRarity>("cardRarity", 1)
            .Field<&C::isPurchase>("isPurchase", 2)
            .Build();
    return info;
}

void LogSaveCardRequest::ExecuteImpl() {
    // The message takes the class's full name from StaticClassInfo, so the exception tells which
    // request was executed without a local answer.
    throw korv::NotImplementedException(StaticClassInfo().fullName + " is not implemented!");
}

}  // namespace KorvaneServer::Operations
