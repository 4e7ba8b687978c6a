/*
 * Builds the colour tween from the component's fields and hands it to _tweens, through which
 * OnDestroy kills it.
 */
#include "shell/DOColorTweener.h"

#include "engine/tween/Tweens.h"

namespace engine = korv::engine;

void DOColorTweener::Awake() {
    if (_isStartOnAwake) DOColor();
}

void DOColorTweener::DOColor() {
    if (!_graphic) return;
    _tweens.Keep(
        engine::Tweens::ColorTo(_graphic.get(), _endColor, _duration).SetEase(_ease).SetLoops(_loops, _loopType));
}
