#pragma once
// Opens a lootbox the player holds.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class OpenPendingLootboxRequest : public AbstractOperation {
    KORV_SERIALIZABLE(OpenPendingLootboxRequest)

public:
    int32_t lootboxId = 0;
    // Kept on the client, never sent.
    bool isSuccess = false;

    OpenPendingLootboxRequest() : AbstractOperation(OperationCodes::OpenPendingLootbox) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
