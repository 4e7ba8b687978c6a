/*
 * Awake and DOScale both go through Remember, so the original scale is known before the first
 * tween whichever of them runs first. StopScale relies on that record.
 */
#pragma once
// Tweens the object's local scale; StopScale puts the scale it had at
// creation back.

#include "engine/Component.h"
#include "engine/maths/Vector.h"
#include "engine/tween/Tween.h"
#include "shell/TweenerTweens.h"

class DOScaleTweener : public korv::engine::Behaviour {
public:
    korv::engine::Vector3 endValue = korv::engine::Vector3::one();
    float duration = 1;
    int loops = -1;
    korv::engine::LoopType loopType = korv::engine::LoopType::Restart;
    korv::engine::Ease ease = korv::engine::Easing::kDefault;

    void Awake() override { Remember(); }
    void OnDestroy() override { _tweens.KillAll(); }
    void DOScale();
    void StopScale();

private:
    void Remember();

    bool _isInit = false;
    // Holds one until Remember has run, then the scale found on the transform at that moment.
    korv::engine::Vector3 _originalScale = korv::engine::Vector3::one();
    TweenerTweens _tweens;
};
