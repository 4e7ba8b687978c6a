#pragma once
// The result of one step of a game action (or of anything the action queue
// steps through an action): still running, and whether it asks the queue to
// let the pausers ahead. Made new for every step.

class GameActionResult {
public:
    GameActionResult(bool isUpdating, bool isPaused) : _isUpdating(isUpdating), _isPaused(isPaused) {}

    bool IsUpdating() const { return _isUpdating; }
    bool IsPaused() const { return _isPaused; }

private:
    bool _isUpdating;
    bool _isPaused;
};
