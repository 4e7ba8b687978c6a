#pragma once
// One card slot of the older hand: slides up out of the hand (to y 100) and
// back, rises into place (from y -50) when it moves, and hands its cancel
// button to the battle screen.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Vector.h"

namespace korv::engine {
class SpringPosition;
class Transform;
class TweenPosition;
}  // namespace korv::engine
namespace korv::client {
class GameUIWidgetHost;
}

class CardUI;

class SmallCardContainer : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    static void RegisterType();
    // The slide's end heights: out of the hand, and below it.
    static constexpr float HIDE_Y = 100;
    static constexpr float RISE_FROM_Y = -50;

    // Not read by the slot.
    Ref<korv::engine::Transform> cardHolder;
    Ref<CardUI> card;

    void Awake() override;

    // The battle screen the cancel button reaches; without one, the scene's.
    void SetGameUI(korv::client::GameUIWidgetHost* gameUI) { _gameUI = gameUI; }
    // Also turns the slot's click area on or off.
    void SetEnabled(bool isEnabled);
    bool IsEnabled() const { return _isEnabled; }
    // A change releases the card's picture first.
    void SetVisible(bool val);
    void Show();
    void Hide();
    void ResetAnim();
    // Places the slot at `to`; when it moves, it rises there from below.
    void StartMoveAnimation(korv::engine::Vector3 from, korv::engine::Vector3 to);
    bool IsAnimationEnd() const;
    void OnAnimationEnd();
    void SetTweenPositionX(bool directionUp);
    korv::engine::TweenPosition* GetTweenPosition();
    void OnCancelClick();
    void OnClick() {}

private:
    Ref<korv::engine::SpringPosition> _animation;
    Ref<korv::engine::TweenPosition> _tweenPosition;
    korv::client::GameUIWidgetHost* _gameUI = nullptr;
    bool _isEnabled = true;
};
