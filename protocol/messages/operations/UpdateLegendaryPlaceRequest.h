#pragma once
// Asks for the player's place on the legendary ladder.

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
