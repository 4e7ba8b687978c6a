#pragma once
// Unlocks an addon for a price and its reward group.

#include <cstdint>
#include <vector>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class UnlockAddonRequest : public AbstractOperation {
    KORV_SERIALIZABLE(UnlockAddonRequest)

public:
    std::vector<int32_t> priceArray;
    int32_t rewardId = 0;

    UnlockAddonRequest() : AbstractOperation(OperationCodes::UnlockAddon) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
