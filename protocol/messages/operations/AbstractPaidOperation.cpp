/*
 * Gives the paid operations a shared local answer and a class description without fields.
 */
#include "protocol/messages/operations/AbstractPaidOperation.h"

#include "protocol/messages/responses/PaidOperationResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& AbstractPaidOperation::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<AbstractPaidOperation, AbstractOperation>("AbstractPaidOperation",
                                                                     "KorvaneServer.Operations.AbstractPaidOperation")
            .Build();
    return info;
}

// The code is asked for at the time of the call, so a derived operation that keeps this override
// needs no answer code of its own.
void AbstractPaidOperation::ExecuteImpl() { response = std::make_unique<PaidOperationResponse>(operationCode()); }

}  // namespace KorvaneServer::Operations
