/*
 * Latches the first result that is not updating, so later steps skip OnUpdate.
 */
#include "battle/logic/AbstractGameAction.h"

bool AbstractGameAction::Update() {
    if (_isEnd) return false;
    const GameActionResult result = OnUpdate();
    _isPaused = result.IsPaused();
    _isEnd = !result.IsUpdating();
    return result.IsUpdating();
}
