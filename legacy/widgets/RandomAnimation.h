#pragma once
// The older toolkit's flicker: after a random pause the widget eases a little
// in alpha, position and scale (quintic ease-out, real time) and back, again
// and again while its object is active.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/maths/Vector.h"

namespace korv::engine {
class Transform;
class UIWidget;
}  // namespace korv::engine

class RandomAnimation : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::UIWidget> widget;
    float animDuration = 0.15f;
    float restoreDuration = 0.03f;
    bool rndDelayBetweenAnimations = true;
    float minimalDelay = 0.1f;
    float delayRndMul = 0.3f;
    float normalAlpha = 1;
    float animAlpha = 0.15f;
    korv::engine::Vector3 positionRndMul;
    korv::engine::Vector3 scaleRndMul;

    // A widget and its transform to animate.
    bool CanWork() const;
    void RunAnimation();
    // One pass of `duration` (0.01 s at least), then, unless it restores, the restore pass.
    korv::engine::Routine UpdateAnimation(float duration, bool restoreMode);
    // Quintic ease-out from start to end at t of d, in double precision.
    static float AnimateFunction(float time, float start, float end, float duration);
    bool AnimationEnded() const { return _animationEnded; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    korv::engine::Ref<korv::engine::Transform> _animatedTransform;
    korv::engine::Vector3 _initialPosition;
    korv::engine::Vector3 _initialScale;
    bool _animationEnded = true;
};
