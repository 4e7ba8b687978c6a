#pragma once
// Opens a slot of the hero path.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class OpenHeroPathSlotRequest : public AbstractOperation {
    KORV_SERIALIZABLE(OpenHeroPathSlotRequest)

public:
    int32_t slotId = 0;

    OpenHeroPathSlotRequest() : AbstractOperation(OperationCodes::OpenHeroPathSlot) {}
};

}  // namespace KorvaneServer::Operations
