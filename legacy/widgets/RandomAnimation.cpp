/*
 * Update starts a cycle whenever the last one has ended: an optional pause, a pass away from the
 * resting look and a pass back to it. The flag _animationEnded links the steps, as it goes down
 * before the pause and comes up again only after the restoring pass or in OnDisable. Position and
 * scale rest at the values read in Awake, alpha at normalAlpha.
 */
#include "legacy/widgets/RandomAnimation.h"

#include <cmath>

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/maths/Random.h"
#include "engine/oldui/OldToolkit.h"

namespace engine = korv::engine;
using engine::Vector3;

void RandomAnimation::RegisterType() {
    using R = RandomAnimation;
    engine::ComponentTypes::Register<R>("OldToolkit.RandomAnimation")
        .Field("widget", &R::widget)
        .Field("animDuration", &R::animDuration)
        .Field("restoreDuration", &R::restoreDuration)
        .Field("rndDelayBetweenAnimations", &R::rndDelayBetweenAnimations)
        .Field("minimalDelay", &R::minimalDelay)
        .Field("delayRndMul", &R::delayRndMul)
        .Field("normalAlpha", &R::normalAlpha)
        .Field("animAlpha", &R::animAlpha)
        .Field("positionRndMul", &R::positionRndMul)
        .Field("scaleRndMul", &R::scaleRndMul)
        .Message("RunAnimation", &R::RunAnimation);
}

bool RandomAnimation::CanWork() const { return widget && _animatedTransform; }

void RandomAnimation::Awake() {
    if (widget) {
        _animatedTransform = widget->transform();
        _initialPosition = _animatedTransform->localPosition();
        _initialScale = _animatedTransform->localScale();
    } else {
        SetEnabled(false);
    }
    _animationEnded = true;
}

void RandomAnimation::Update() {
    if (!CanWork()) {
        SetEnabled(false);
        return;
    }
    if (!gameObject()->activeInHierarchy() || !_animationEnded) return;
    // Lowered before the pause begins, or each frame of the pause would schedule another run.
    _animationEnded = false;
    // With the default settings and a random value from 0 to 1, the pause lasts between 0.1 and
    // 0.4 seconds.
    if (rndDelayBetweenAnimations) Invoke("RunAnimation", minimalDelay + engine::Random::value() * delayRndMul);
    else RunAnimation();
}

void RandomAnimation::OnDisable() {
    if (!CanWork()) return;
    StopAllCoroutines();
    // A stopped pass can no longer raise the flag itself. Left down, it would keep Update from
    // ever starting a cycle after the next enable.
    _animationEnded = true;
}

void RandomAnimation::RunAnimation() {
    // The object may have become inactive during the pause, so this is asked again.
    if (!gameObject()->activeInHierarchy()) return;
    // One pass at a time: two would write the same alpha, position and scale against each other.
    StopAllCoroutines();
    StartCoroutine(UpdateAnimation(animDuration, false));
}

float RandomAnimation::AnimateFunction(float time, float start, float end, float duration) {
    // u runs from -1 to 0, so the factor u^5 + 1 runs from 0 to 1, fast at first. Halfway u is
    // -0.5 and the factor 0.96875: from 0 to 100 the value is already 96.875.
    const double u = static_cast<double>(time) / static_cast<double>(duration) - 1.0;
    return static_cast<float>(static_cast<double>(start) + (static_cast<double>(end) - start) * (u * u * u * u * u + 1.0));
}

engine::Routine RandomAnimation::UpdateAnimation(float duration, bool restoreMode) {
    _animationEnded = false;
    // Keeps the division in AnimateFunction away from zero and gives even a zero duration one
    // step.
    const float d = duration <= 0 ? 0.01f : duration;
    const float r = engine::Random::value();
    if (!CanWork()) co_return;
    // Passes start from the widget's present state, so the restoring one continues from wherever
    // the first one left it.
    const float startAlpha = widget->alpha;
    const Vector3 startPosition = _animatedTransform->localPosition();
    const Vector3 startScale = _animatedTransform->localScale();
    float endAlpha = normalAlpha;
    // The way back aims at the values from Awake and not at this cycle's start, so random offsets
    // do not add up over many cycles.
    Vector3 endPosition = _initialPosition, endScale = _initialScale;
    if (!restoreMode) {
        // Centred to run from -0.5 to 0.5, so a multiplier is the full spread. A random value of
        // 0.8 gives 0.3, and a multiplier of 10 then moves the widget by 3. Position and scale
        // share this one number and change together.
        const float s = r - 0.5f;
        endAlpha = animAlpha;
        endPosition = {startPosition.x + positionRndMul.x * s, startPosition.y + positionRndMul.y * s, startPosition.z};
        endScale = {startScale.x + scaleRndMul.x * s, startScale.y + scaleRndMul.y * s, startScale.z};
    }
    for (float t = 0; t < d;) {
        // Asked every frame, as the widget may be gone after the wait.
        if (!CanWork()) co_return;
        engine::Transform* target = _animatedTransform.get();
        widget->alpha = AnimateFunction(t, startAlpha, endAlpha, d);
        target->SetLocalPosition({AnimateFunction(t, startPosition.x, endPosition.x, d),
                                  AnimateFunction(t, startPosition.y, endPosition.y, d), startPosition.z});
        target->SetLocalScale(
            {AnimateFunction(t, startScale.x, endScale.x, d), AnimateFunction(t, startScale.y, endScale.y, d), startScale.z});
        co_await engine::WaitForNextFrame{};
        t += engine::Time::unscaledDeltaTime();
    }
    // The restoring pass ends here without raising the flag. The outer pass, which waits for it,
    // does that below.
    if (restoreMode) co_return;
    co_await UpdateAnimation(restoreDuration, true);
    _animationEnded = true;
}
