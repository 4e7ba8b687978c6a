/*
 * Takes the frame time off the duration until nothing is left.
 */
#include "battle/logic/TimerGameAction.h"

#include "engine/Time.h"

GameActionResult TimerGameAction::OnUpdate() {
    _duration -= korv::engine::Time::deltaTime();
    return GameActionResult(_duration > 0, false);
}
