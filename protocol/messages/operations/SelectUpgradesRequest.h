/*
 * Declares a request that carries a list of upgrade ids and leaves local execution to the base
 * class.
 */
#pragma once
// Selects the upgrades in use.

#include <cstdint>
#include <vector>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class SelectUpgradesRequest : public AbstractOperation {
    KORV_SERIALIZABLE(SelectUpgradesRequest)

public:
    // Empty until the caller fills it.
    std::vector<int32_t> upgradesIds;

    SelectUpgradesRequest() : AbstractOperation(OperationCodes::SelectUpgrades) {}
};

}  // namespace KorvaneServer::Operations
