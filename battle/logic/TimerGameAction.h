#pragma once
// A wait of a number of seconds of the scaled frame time (a unit's end-of-turn
// text is read meanwhile). Never paused.

#include "battle/logic/AbstractGameAction.h"

class TimerGameAction : public AbstractGameAction {
public:
    explicit TimerGameAction(float duration) : _duration(duration) {}

protected:
    // Running while the time left is above 0.
    GameActionResult OnUpdate() override;

private:
    float _duration;
};
