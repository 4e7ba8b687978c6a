#pragma once
// An armour's level-up. Answered in-process (an offline session) it reports the
// armour one level above the signed-in account's and changes nothing.

#include <cstdint>

#include "account/AccountDataEnums.h"
#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::GameOperations {

class LevelUpRequest : public Operations::AbstractOperation {
    KORV_SERIALIZABLE(LevelUpRequest)

public:
    GameData::AccountDataEnums::ArmorType armorType = GameData::AccountDataEnums::ArmorType::PowerArmor;
    // The upgrade the level unlocks; never sent.
    int32_t upgradeId = 0;

    LevelUpRequest() : AbstractOperation(Operations::OperationCodes::Levelup) {}

protected:
    // A LevelUpResponse: this armour, the account's level of it + 1, SUCCESS,
    // upgrade 0. Without a signed-in account throws InvalidOperationException; an
    // armour the account holds no level for throws IndexOutOfRangeException.
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::GameOperations
