#pragma once
// The working copy of a card's main action values for one target: triggers and
// modifiers change it for that target only, and the target's main action reads it.

#include <cstdint>
#include <span>
#include "data/tables/CardData.h"
#include "rules/cards/ActionInts.h"

namespace KorvaneServer::Actions {

class CardActionMutableData {
public:
    using CardData = GameData::CardData;

    // Current accuracy in percent, and before any change.
    int32_t accuracy = 0;
    int32_t initialAccuracy = 0;
    // Current action parameters, and before any change.
    ActionInts parameters;
    ActionInts initialParameters;

    CardActionMutableData() = default;
    // Copies the card's accuracy and the given parameters into both the current
    // and the initial values; all stays empty without a card or parameters. The
    // action type is not used.
    // Made where a use makes its working copies, so that the card's parameter count is known there.
    CardActionMutableData(const CardData* card, CardData::ActionType,
                          std::span<const int32_t> actionParameters) {
        if (!card || actionParameters.empty()) return;
        accuracy = card->accuracy;
        initialAccuracy = card->accuracy;
        parameters.assign(actionParameters);
        initialParameters.assign(actionParameters);
    }
};

}  // namespace KorvaneServer::Actions
