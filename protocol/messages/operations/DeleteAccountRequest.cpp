/*
 * Registers the email field and starts the deletion countdown on the local account when executed.
 */
#include "protocol/messages/operations/DeleteAccountRequest.h"

#include "account/AccountData.h"
#include "data/tables/GameParameters.h"
#include "protocol/messages/operations/LocalAnswers.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& DeleteAccountRequest::StaticClassInfo() {
    using C = DeleteAccountRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "DeleteAccountRequest", "KorvaneServer.Operations.DeleteAccountRequest")
            .Field<&C::email>("email", 0)
            .Build();
    return info;
}

void DeleteAccountRequest::ExecuteImpl() {
    // CancelAccountDeletionRequest resets this same field to -1. The email is not read here, and
    // no response is assigned.
    LocalAnswers::Account().daysLeftForDelete = GameParameters::deletingAccountProcessDuration;
}

}  // namespace KorvaneServer::Operations
