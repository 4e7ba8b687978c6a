#pragma once
// The answer to the update legendary place request.

#include <cstdint>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class UpdateLegendaryPlaceResponse : public AbstractResponse {
    KORV_SERIALIZABLE(UpdateLegendaryPlaceResponse)

public:
    int32_t legendaryPlace = 0;

    UpdateLegendaryPlaceResponse() : AbstractResponse(OperationCodes::UpdateLegendaryPlace) {}
};

}  // namespace KorvaneServer::Operations
