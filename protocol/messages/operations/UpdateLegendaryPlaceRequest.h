#pragma once
// The update legendary place request (no fields).

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class UpdateLegendaryPlaceRequest : public AbstractOperation {
    KORV_SERIALIZABLE(UpdateLegendaryPlaceRequest)

public:
    UpdateLegendaryPlaceRequest() : AbstractOperation(OperationCodes::UpdateLegendaryPlace) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
