#pragma once
// Unlocks an upgrade slot of a target with an upgrade.

#include <cstdint>

#include "data/tables/UpgradeData.h"
#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class UnlockUpgradeSlotRequest : public AbstractOperation {
    KORV_SERIALIZABLE(UnlockUpgradeSlotRequest)

public:
    GameData::UpgradeData::TargetType targetType{};
    int32_t slotIndex = 0;
    int32_t upgradeId = 0;

    UnlockUpgradeSlotRequest() : AbstractOperation(OperationCodes::UnlockUpgradeSlot) {}
};

}  // namespace KorvaneServer::Operations
