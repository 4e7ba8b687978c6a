/*
 * Carries a single armour type under the UnlockArmor operation code; a new request holds the
 * enum's zero value until armorType is set.
 */
#pragma once
// Unlocks an armour.

#include "account/AccountDataEnums.h"
#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class UnlockArmorRequest : public AbstractOperation {
    KORV_SERIALIZABLE(UnlockArmorRequest)

public:
    GameData::AccountDataEnums::ArmorType armorType{};

    UnlockArmorRequest() : AbstractOperation(OperationCodes::UnlockArmor) {}
};

}  // namespace KorvaneServer::Operations
