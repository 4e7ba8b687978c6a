#pragma once
// Saves a card from loss. It has no local answer.

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class SaveCardRequest : public AbstractOperation {
    KORV_SERIALIZABLE(SaveCardRequest)

public:
    SaveCardRequest() : AbstractOperation(OperationCodes::SaveCard) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
