#pragma once
// Cancels a pending deletion of the account.

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class CancelAccountDeletionRequest : public AbstractOperation {
    KORV_SERIALIZABLE(CancelAccountDeletionRequest)

public:
    CancelAccountDeletionRequest() : AbstractOperation(OperationCodes::CancelDeleteAccount) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
