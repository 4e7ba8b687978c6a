#pragma once
// Asks for the energy refilled since the last check.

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
