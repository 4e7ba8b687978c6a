#pragma once
// A flicker: at random intervals the widget jumps a little in position and
// scale and fades towards a low alpha, then springs back, each pass eased
// with a quintic ease-out on real time.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/maths/Vector.h"

namespace korv::engine {
class CanvasGroup;
class RectTransform;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class RandomAnimation : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::RectTransform> _widgetToAnimate;
    korv::engine::Ref<korv::engine::CanvasGroup> _widgetCanvasGroup;
    float _animDuration = 0.15f;
    float _restoreDuration = 0.03f;
    bool _rndDelayBetweenAnimations = true;
    float _minimalDelay = 0.1f;
    float _delayRndMul = 0.3f;
    float _normalAlpha = 1;
    float _animAlpha = 0.15f;
    korv::engine::Vector3 _positionRndMul;
    korv::engine::Vector3 _scaleRndMul;

    bool AnimationEnded() const { return _animationEnded; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    // Starts a jitter pass (only while the object is active).
    void RunAnimation();

private:
    korv::engine::Routine Animate(float duration, bool jitter);

    korv::engine::Vector3 _initialPosition;
    korv::engine::Vector3 _initialScale;
    bool _animationEnded = true;
};

}  // namespace KorvaneCommon::UI
