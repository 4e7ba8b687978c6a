/*
 * Awake starts the tween through DOColor if _isStartOnAwake is set; otherwise it waits for a
 * caller of DOColor, and OnDestroy ends what _tweens holds.
 */
#pragma once
// Tweens a UI element's colour, at creation when told to.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "shell/TweenerTweens.h"

class DOColorTweener : public korv::engine::Behaviour {
public:
    bool _isStartOnAwake = false;
    // May stay unset: DOColor then starts nothing.
    korv::engine::Ref<korv::engine::Graphic> _graphic;
    korv::engine::Color _endColor = korv::engine::Color::white();
    float _duration = 1;
    int _loops = -1;
    korv::engine::LoopType _loopType = korv::engine::LoopType::Restart;
    korv::engine::Ease _ease = korv::engine::Easing::kDefault;

    void Awake() override;
    void OnDestroy() override { _tweens.KillAll(); }
    void DOColor();

private:
    TweenerTweens _tweens;
};
