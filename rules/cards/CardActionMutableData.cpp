/*
 * Sets the current and initial values alike; the early return leaves both accuracies at 0 and both
 * parameter sets empty.
 */
#include "rules/cards/CardActionMutableData.h"

namespace KorvaneServer::Actions {

CardActionMutableData::CardActionMutableData(const CardData* card, CardData::ActionType,
                                             std::span<const int32_t> actionParameters) {
    if (!card || actionParameters.empty()) return;
    accuracy = card->accuracy;
    initialAccuracy = card->accuracy;
    parameters.assign(actionParameters);
    initialParameters.assign(actionParameters);
}

}  // namespace KorvaneServer::Actions
