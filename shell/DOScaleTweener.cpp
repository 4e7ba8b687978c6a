/*
 * Records the object's own scale once, before any tween from here changes it, so that StopScale
 * can return to it.
 */
#include "shell/DOScaleTweener.h"

#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine = korv::engine;

void DOScaleTweener::Remember() {
    // A repeated DOScale would otherwise record a half-tweened scale as the original.
    if (_isInit) return;
    _isInit = true;
    _originalScale = transform()->localScale();
}

void DOScaleTweener::DOScale() {
    Remember();
    _tweens.Keep(engine::Tweens::ScaleTo(transform(), endValue, duration).SetEase(ease).SetLoops(loops, loopType));
}

void DOScaleTweener::StopScale() {
    // Killed first, so that no running tween overwrites the restored scale.
    _tweens.KillAll();
    transform()->SetLocalScale(_originalScale);
}
