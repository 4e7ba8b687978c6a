/*
 * Registers a request without fields of its own, whose local execution changes the account
 * directly.
 */
#include "protocol/messages/operations/CancelAccountDeletionRequest.h"

#include "account/AccountData.h"
#include "protocol/messages/operations/LocalAnswers.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& CancelAccountDeletionRequest::StaticClassInfo() {
    using C = CancelAccountDeletionRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "CancelAccountDeletionRequest", "KorvaneServer.Operations.CancelAccountDeletionRequest")
            .Build();
    return info;
}

void CancelAccountDeletionRequest::ExecuteImpl() {
    // Overwrites the day count that DeleteAccountRequest fills from GameParameters; -1 stays
    // distinct from zero days left. No response is assigned here.
    LocalAnswers::Account().daysLeftForDelete = -1;
}

}  // namespace KorvaneServer::Operations
