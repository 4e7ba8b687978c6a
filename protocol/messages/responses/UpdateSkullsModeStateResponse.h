/*
 * Holds the skulls mode state as one flat set of values plus a reward. Every number starts at 0,
 * startMission at false and the reward unset, so a default-built answer has no indeterminate
 * members.
 */
#pragma once
// The answer to the update skulls mode state request.

#include <cstdint>
#include <optional>

#include "account/CashAndCardsReward.h"
#include "protocol/messages/AbstractResponse.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

class UpdateSkullsModeStateResponse : public AbstractResponse {
    KORV_SERIALIZABLE(UpdateSkullsModeStateResponse)

public:
    int32_t skullsCount = 0;
    int32_t boxesState = 0;
    int32_t currentDifficulty = 0;
    int32_t currentLaunch = 0;
    int32_t pvpWins = 0;
    int32_t lastDayOfSeason = 0;
    int32_t bonusX2Count = 0;
    int32_t bonusMultiplier = 0;
    bool startMission = false;
    std::optional<GameUtils::CashAndCardsReward> reward;

    UpdateSkullsModeStateResponse() : AbstractResponse(OperationCodes::UpdateSkullsModeState) {}
};

}  // namespace KorvaneServer::Operations
