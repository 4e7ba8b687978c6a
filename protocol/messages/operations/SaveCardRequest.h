#pragma once
// The save card request (no fields).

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
