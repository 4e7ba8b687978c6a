#pragma once
// The answer to an armour's level-up: the armour, its new level, how it went
// and the upgrade it unlocked.

#include <cstdint>

#include "account/AccountDataEnums.h"
#include "protocol/messages/AbstractResponse.h"
#include "protocol/messages/responses/LevelUpState.h"

namespace KorvaneServer::Operations {

class LevelUpResponse : public AbstractResponse {
    KORV_SERIALIZABLE(LevelUpResponse)

public:
    GameData::AccountDataEnums::ArmorType armorType = GameData::AccountDataEnums::ArmorType::PowerArmor;
    int32_t newLevel = 0;
    LevelUpState state = LevelUpState::SUCCESS;
    int32_t upgradeId = 0;

    LevelUpResponse() : AbstractResponse(OperationCodes::Levelup) {}
};

}  // namespace KorvaneServer::Operations
