/*
 * Carries the result of a mate upgrade.
 */
#pragma once
// The answer to the upgrade mate request.

#include <cstdint>

#include "account/AccountData.h"
#include "protocol/messages/AbstractResponse.h"
#include "protocol/messages/responses/LevelUpState.h"

namespace KorvaneServer::Operations {

class UpgradeMateResponse : public AbstractResponse {
    KORV_SERIALIZABLE(UpgradeMateResponse)

public:
    // The empty braces value-initialise this member, as they do levelUpState below, so neither is
    // left indeterminate in a default-built answer.
    GameData::AccountData::Mate mate{};
    int32_t level = 0;
    LevelUpState levelUpState{};
    int32_t upgradeId = 0;

    UpgradeMateResponse() : AbstractResponse(OperationCodes::UpgradeMate) {}
};

}  // namespace KorvaneServer::Operations
