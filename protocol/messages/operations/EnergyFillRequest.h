#pragma once
// The energy fill request (no fields).

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class EnergyFillRequest : public AbstractOperation {
    KORV_SERIALIZABLE(EnergyFillRequest)

public:
    EnergyFillRequest() : AbstractOperation(OperationCodes::EnergyFill) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
