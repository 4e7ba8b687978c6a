/*
 * Runs a repeating two-pass flicker on one widget. Update claims a run by clearing _animationEnded
 * and calls RunAnimation, at once or after a random delay. The coroutine eases to a random offset,
 * awaits a second pass back to the pose saved in Awake, and then sets the flag. Update starts
 * nothing while the flag is false, so stopping a run has to set it again.
 */
#include "ui/RandomAnimation.h"

#include <algorithm>

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/maths/Random.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using engine::Vector3;

namespace {

// Quintic ease-out from b by c over d at t.
float QuinticOut(float t, float b, float c, float d) {
    // u runs from -1 to 0, so t = 0 gives b and t = d gives b + c; halfway, about 97% of c is
    // already covered.
    const float u = t / d - 1;
    return c * (u * u * u * u * u + 1) + b;
}

}  // namespace

void RandomAnimation::RegisterType() {
    engine::ComponentTypes::Register<RandomAnimation>("RandomAnimation")
        .Field("_widgetToAnimate", &RandomAnimation::_widgetToAnimate)
        .Field("_widgetCanvasGroup", &RandomAnimation::_widgetCanvasGroup)
        .Field("_animDuration", &RandomAnimation::_animDuration)
        .Field("_restoreDuration", &RandomAnimation::_restoreDuration)
        .Field("_rndDelayBetweenAnimations", &RandomAnimation::_rndDelayBetweenAnimations)
        .Field("_minimalDelay", &RandomAnimation::_minimalDelay)
        .Field("_delayRndMul", &RandomAnimation::_delayRndMul)
        .Field("_normalAlpha", &RandomAnimation::_normalAlpha)
        .Field("_animAlpha", &RandomAnimation::_animAlpha)
        .Field("_positionRndMul", &RandomAnimation::_positionRndMul)
        .Field("_scaleRndMul", &RandomAnimation::_scaleRndMul)
        .Message("RunAnimation", &RandomAnimation::RunAnimation);
}

void RandomAnimation::Awake() {
    engine::RectTransform* widget = _widgetToAnimate.get();
    if (!widget) {
        SetEnabled(false);
        return;
    }
    const engine::Vector2 p = widget->anchoredPosition();
    _initialPosition = {p.x, p.y, 0};
    _initialScale = widget->localScale();
    _animationEnded = true;
}

void RandomAnimation::Update() {
    if (!_widgetToAnimate || !_widgetCanvasGroup) {
        SetEnabled(false);
        return;
    }
    if (!gameObject()->activeInHierarchy() || !_animationEnded) return;
    // Cleared before the delay, so the frames that pass while waiting schedule no second run. With
    // the default delays a draw of 0.5 waits 0.1 + 0.5 * 0.3 = 0.25 s.
    _animationEnded = false;
    if (_rndDelayBetweenAnimations) Invoke("RunAnimation", _minimalDelay + engine::Random::value() * _delayRndMul);
    else RunAnimation();
}

void RandomAnimation::OnDisable() {
    if (!_widgetToAnimate || !_widgetCanvasGroup) return;
    StopAllCoroutines();
    // A stopped coroutine never reaches its last line, so without this the flicker would not
    // resume when enabled again.
    _animationEnded = true;
}

void RandomAnimation::RunAnimation() {
    if (!gameObject()->activeInHierarchy()) return;
    StopAllCoroutines();
    StartCoroutine(Animate(_animDuration, true));
}

engine::Routine RandomAnimation::Animate(float duration, bool jitter) {
    // Keeps the division by d in QuinticOut away from zero.
    const float d = std::max(0.01f, duration);
    engine::RectTransform* widget = _widgetToAnimate.get();
    engine::CanvasGroup* group = _widgetCanvasGroup.get();
    if (!widget || !group) co_return;
    const float startAlpha = group->alpha;
    const engine::Vector2 anchored = widget->anchoredPosition();
    const Vector3 startPosition(anchored.x, anchored.y, 0);
    const Vector3 startScale = widget->localScale();
    float endAlpha = _normalAlpha;
    Vector3 endPosition = _initialPosition, endScale = _initialScale;
    if (jitter) {
        // One draw serves position and scale, so they change together: a draw of 0.8 gives s =
        // 0.3, and a _positionRndMul.x of 10 then shifts x by 3.
        const float s = engine::Random::value() - 0.5f;
        endAlpha = _animAlpha;
        endPosition = {startPosition.x + _positionRndMul.x * s, startPosition.y + _positionRndMul.y * s, 0};
        endScale = {startScale.x + _scaleRndMul.x * s, startScale.y + _scaleRndMul.y * s, startScale.z};
    }
    for (float t = 0; t < d;) {
        // Looked up again each frame because either object may be destroyed while the coroutine
        // waits.
        if (!(widget = _widgetToAnimate.get()) || !(group = _widgetCanvasGroup.get())) co_return;
        group->alpha = QuinticOut(t, startAlpha, endAlpha - startAlpha, d);
        widget->SetAnchoredPosition({QuinticOut(t, startPosition.x, endPosition.x - startPosition.x, d),
                                     QuinticOut(t, startPosition.y, endPosition.y - startPosition.y, d)});
        widget->SetLocalScale({QuinticOut(t, startScale.x, endScale.x - startScale.x, d),
                               QuinticOut(t, startScale.y, endScale.y - startScale.y, d), startScale.z});
        t += engine::Time::unscaledDeltaTime();
        co_await engine::WaitForNextFrame{};
    }
    if (jitter) {
        // The way back aims at the saved pose, not at this run's start, so offsets do not add up
        // over runs.
        co_await Animate(_restoreDuration, false);
        _animationEnded = true;
    }
}

}  // namespace KorvaneCommon::UI
