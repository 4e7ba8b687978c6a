#pragma once
// The answer to the open pending lootbox request.

#include <cstdint>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class OpenPendingLootboxResponse : public AbstractResponse {
    KORV_SERIALIZABLE(OpenPendingLootboxResponse)

public:
    int32_t lootboxId = 0;
    int32_t owned = 0;
    bool isSuccess = false;

    OpenPendingLootboxResponse() : AbstractResponse(OperationCodes::OpenPendingLootbox) {}
};

}  // namespace KorvaneServer::Operations
