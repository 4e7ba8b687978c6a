#pragma once
// One hand slot: holds a card widget, takes taps for it while enabled and
// undimmed, plays its appear and disappear animations and slides it to its
// place in the hand.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Vector.h"
#include "engine/ui/EventSystem.h"

namespace korv::engine {
class RectTransform;
class Transform;
}  // namespace korv::engine
namespace korv::client {
class GameUIWidgetHost;
}

namespace KorvaneCommon::UI {

class CardUI;

class SmallCardContainer : public korv::engine::UIBehaviour, public korv::engine::IPointerClickHandler {
public:
    static void RegisterType();
    // Seconds a card takes to slide to its place.
    static constexpr float MOVE_DURATION = 0.25f;

    korv::engine::Ref<korv::engine::RectTransform> _cardHolder;

    void Awake() override;

    void SetCard(const CardUI* cardPrefab, const std::string& name);
    void SetGameUI(korv::client::GameUIWidgetHost* gameUI) { _gameUI = gameUI; }
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }
    // Shows or hides the slot; a change releases the card's picture first.
    void SetVisible(bool val);
    void Show(std::function<void()> callback);
    void Hide(std::function<void()> callback);
    void ResetAnim();
    void StartMoveAnimation(korv::engine::Vector3 from, korv::engine::Vector3 to, bool isLocalMovement);
    bool IsAnimationEnd() const;
    void OnPointerClick(korv::engine::PointerEventData& data) override;
    void OnCancelClick();

    // Leaves the hand: plays the hide animation, after which the slot is
    // deactivated and placed last among its parent's children. A slot hidden
    // (SetVisible(false)) before the animation ends is placed last at once.
    void Retire();
    bool IsRetiring() const { return _isRetiring; }

    CardUI* Card() const { return _card.get(); }
    korv::engine::RectTransform* CardHolder() const { return _cardHolder.get(); }
    bool IsEnabled() const { return _isEnabled; }

private:
    void FinishRetire(bool deactivate);

    korv::engine::Ref<CardUI> _card;
    korv::client::GameUIWidgetHost* _gameUI = nullptr;
    bool _isEnabled = true;
    bool _isRetiring = false;
};

}  // namespace KorvaneCommon::UI
