#pragma once
// One step of the battle's game-action queue (LogicProcessor): something that
// takes one or more frames and must happen in order with the logics and the
// other actions. The queue reads the flags below to decide what runs side by
// side, what goes last and what a paused action lets ahead. Times are seconds
// of the scaled frame time (game speed and slow motion).

#include "battle/logic/GameActionResult.h"

class AbstractGameAction {
public:
    virtual ~AbstractGameAction() = default;

    // One step: a finished action reports finished (false) without running
    // again; otherwise OnUpdate runs, its pause request is kept in IsPaused and
    // the result says whether the action still runs.
    bool Update();

    // Passed back, the head action moves behind the run of passable actions that follows it.
    bool isPassable() const { return _isPassable; }
    void SetPassable(bool passable) { _isPassable = passable; }
    // Inserts at position -1 go in front of the trailing run of always-last actions.
    bool alwaysLast() const { return _alwaysLast; }
    void SetAlwaysLast(bool alwaysLast) { _alwaysLast = alwaysLast; }
    // Runs side by side with the other parallel actions instead of blocking the queue.
    bool isParallel() const { return _isParallel; }
    void SetIsParallel(bool isParallel) { _isParallel = isParallel; }
    // The last step asked the queue to let the pausers ahead.
    bool IsPaused() const { return _isPaused; }
    void SetIsPaused(bool isPaused) { _isPaused = isPaused; }
    // Moved to the front of the queue when a sequential head reports paused.
    bool IsPauser() const { return _isPauser; }

protected:
    AbstractGameAction() = default;

    virtual GameActionResult OnUpdate() = 0;
    void SetIsPauser(bool isPauser) { _isPauser = isPauser; }

private:
    bool _isPassable = false;
    bool _alwaysLast = false;
    bool _isParallel = false;
    bool _isPaused = false;
    bool _isPauser = false;
    bool _isEnd = false;
};
