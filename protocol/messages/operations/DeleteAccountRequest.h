#pragma once
// Asks for the account to be deleted after the deletion period.

#include <string>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class DeleteAccountRequest : public AbstractOperation {
    KORV_SERIALIZABLE(DeleteAccountRequest)

public:
    std::string email;

    DeleteAccountRequest() : AbstractOperation(OperationCodes::DeleteAccount) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
