#pragma once
// A function stepped every frame until it reports finished: the step of the
// logic list, a quest object's movement. Its result is the action's, pause
// request included.

#include <functional>

#include "battle/logic/AbstractGameAction.h"

class UpdateFuncGameAction : public AbstractGameAction {
public:
    using Function = std::function<GameActionResult()>;

    // A missing function is an argument error.
    explicit UpdateFuncGameAction(Function updateFunction);

protected:
    GameActionResult OnUpdate() override { return _updateFunction(); }

private:
    Function _updateFunction;
};
