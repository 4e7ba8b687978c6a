/*
 * Counts a delay down by the frame time and then makes the stored call once, telling the stepping
 * code through the result whether the action still runs.
 */
#include "battle/logic/CallFuncGameAction.h"

#include <utility>

#include "core/Exceptions.h"
#include "engine/Time.h"

CallFuncGameAction::CallFuncGameAction(Function function, float delay, bool isInterruptor)
    : _function(std::move(function)), _delay(delay) {
    if (!_function) throw korv::ArgumentNullException("CallFuncGameAction: the function is null");
    SetIsPauser(isInterruptor);
}

GameActionResult CallFuncGameAction::OnUpdate() {
    // A delay of 0.05 with 0.02 frames calls in the third step.
    _delay -= korv::engine::Time::deltaTime();
    if (_delay > 0) return GameActionResult(true, false);
    // Taken out first, so that a call that throws is not made again.
    if (Function function = std::exchange(_function, nullptr)) function();
    return GameActionResult(false, false);
}
