#pragma once
// A call made once after a delay: the replay of a card use another use
// triggered, a delayed game event, the start of a player's turn. A delay of 0
// calls at the first step.

#include <functional>

#include "battle/logic/AbstractGameAction.h"

class CallFuncGameAction : public AbstractGameAction {
public:
    using Function = std::function<void()>;

    // An interruptor's call is a pauser. A missing function is an argument error.
    CallFuncGameAction(Function function, float delay, bool isInterruptor);

protected:
    // The frame time comes off the delay; in the step where it reaches 0 or
    // less the call is made, once (also when it throws), and the action ends.
    GameActionResult OnUpdate() override;

private:
    Function _function;
    float _delay;
};
