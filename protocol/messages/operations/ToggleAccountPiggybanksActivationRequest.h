/*
 * Declares a request that applies one flag to a list of piggybank ids.
 */
#pragma once
// Switches piggybanks on or off.

#include <cstdint>
#include <vector>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class ToggleAccountPiggybanksActivationRequest : public AbstractOperation {
    KORV_SERIALIZABLE(ToggleAccountPiggybanksActivationRequest)

public:
    std::vector<int32_t> PiggiesIds;
    // One value covers the whole list, so piggybanks that need different states need separate
    // requests.
    bool AreActive = false;

    ToggleAccountPiggybanksActivationRequest() : AbstractOperation(OperationCodes::ToggleAccountPiggybankActivation) {}
};

}  // namespace KorvaneServer::Operations
