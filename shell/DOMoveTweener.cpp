/*
 * Runs the move as a coroutine that waits out the delay, with _isMustMoveOnActivate marking a move
 * still owed, which OnEnable picks up.
 */
#include "shell/DOMoveTweener.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine = korv::engine;

void DOMoveTweener::OnEnable() {
    if (_isMustMoveOnActivate) StartCoroutine(DelayedMove());
}

void DOMoveTweener::DOMove() {
    if (gameObject()->activeInHierarchy())
        StartCoroutine(DelayedMove());
    else if (!immediatlyIfDisabled)
        _isMustMoveOnActivate = true;
    else
        Move();
}

engine::Routine DOMoveTweener::DelayedMove() {
    // Stays set through the wait: if the object is disabled meanwhile and the routine ends with
    // it, the next OnEnable starts the full delay again.
    _isMustMoveOnActivate = true;
    co_await engine::WaitForSeconds{delay};
    _isMustMoveOnActivate = false;
    Move();
}

void DOMoveTweener::Move() {
    engine::Tween& tween = typeMove == TypeMove::MoveY ? engine::Tweens::MoveYTo(transform(), moveValue, duration)
                                                       : engine::Tweens::MoveXTo(transform(), moveValue, duration);
    _tweens.Keep(tween.SetEase(ease).SetLoops(loops, loopType));
}
