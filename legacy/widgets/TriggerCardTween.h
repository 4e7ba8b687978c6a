#pragma once
// Flies a card from its start place and scale to an end place and scale with
// its object's position and scale tweens, then holds it there a moment of
// real time (the battle's time scale does not slow the hold) before it
// counts as ended.

#include <cstdint>

#include "core/EnumNames.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Vector.h"

namespace korv::engine {
class TweenPosition;
class TweenScale;
}  // namespace korv::engine

class TriggerCardTween : public korv::engine::Behaviour {
public:
    KORV_NESTED_ENUM(State, int32_t, FirstTween = 0, CenterDelay = 1, LastTween = 2)
    static void RegisterType();

    korv::engine::Vector3 startPosition;
    korv::engine::Vector3 startScale = korv::engine::Vector3::one();
    float animTime = 0.3f;
    float inCenterDelay = 0.5f;

    void Begin(korv::engine::Vector3 endPosition, korv::engine::Vector3 endScale);
    bool IsEnd() const { return _isEnd; }
    State state() const { return _state; }

    void Awake() override;
    void Update() override;

private:
    bool TweensEnded() const;

    bool _isEnd = true;
    korv::engine::Vector3 _endPosition, _endScale;
    float _timer = 0;
    korv::engine::Ref<korv::engine::TweenPosition> _tweenPosition;
    korv::engine::Ref<korv::engine::TweenScale> _tweenScale;
    State _state = State::FirstTween;
};
