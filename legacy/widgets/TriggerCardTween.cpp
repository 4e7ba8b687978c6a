/*
 * Plays one card flight as a small state machine stepped by Update. Begin puts the card at its
 * start values, starts whichever tweens it has and enables the component. Update waits for the
 * tweens, counts the hold, checks the tweens once more and raises the end flag, then disables the
 * component on the following frame. Awake must have run before Begin, since it fetches the tweens
 * and switches the component off.
 */
#include "legacy/widgets/TriggerCardTween.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/oldui/OldTweens.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;

void TriggerCardTween::RegisterType() {
    using T = TriggerCardTween;
    engine::ComponentTypes::Register<T>("OldToolkit.TriggerCardTween")
        .Field("startPosition", &T::startPosition)
        .Field("startScale", &T::startScale)
        .Field("animTime", &T::animTime)
        .Field("inCenterDelay", &T::inCenterDelay);
}

void TriggerCardTween::Awake() {
    _tweenPosition = GetComponent<engine::TweenPosition>();
    _tweenScale = GetComponent<engine::TweenScale>();
    SetEnabled(false);
}

void TriggerCardTween::Begin(engine::Vector3 endPosition, engine::Vector3 endScale) {
    _endPosition = endPosition;
    _endScale = endScale;
    transform()->SetLocalPosition(startPosition);
    transform()->SetLocalScale(startScale);
    if (engine::TweenPosition* move = _tweenPosition.get()) {
        move->from = startPosition;
        move->to = endPosition;
        move->duration = animTime;
        UIUtils::PlayTweener(move, true, true);
    }
    if (engine::TweenScale* scale = _tweenScale.get()) {
        scale->from = startScale;
        scale->to = endScale;
        scale->duration = animTime;
        UIUtils::PlayTweener(scale, true, true);
    }
    _state = State::FirstTween;
    _timer = 0;
    _isEnd = false;
    SetEnabled(true);
}

// One tween absent or disabled is enough, so a card with a single tween goes straight on to the
// hold.
bool TriggerCardTween::TweensEnded() const {
    return !_tweenPosition || !_tweenPosition->enabled() || !_tweenScale || !_tweenScale->enabled();
}

void TriggerCardTween::Update() {
    if (_isEnd) {
        SetEnabled(false);
        return;
    }
    switch (_state) {
    case State::FirstTween:
        if (TweensEnded()) _state = State::CenterDelay;
        break;
    case State::CenterDelay:
        // With the default 0.5 and frames of 0.2 s the timer reads 0.2, 0.4, 0.6, so the third
        // frame ends the hold.
        _timer += engine::Time::unscaledDeltaTime();
        if (_timer > inCenterDelay) _state = State::LastTween;
        break;
    case State::LastTween:
        if (TweensEnded()) _isEnd = true;
        break;
    }
}
