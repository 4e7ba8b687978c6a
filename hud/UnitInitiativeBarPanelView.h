#pragma once
// The initiative bar's panel: a horizontal scroll view of the buttons, the two
// arrow buttons and the fade group; it scrolls its content linearly to a
// target over a given time.

#include "engine/Object.h"
#include "engine/maths/Vector.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "ui/GameButtonUI.h"

namespace korv::engine {
class CanvasGroup;
class ScrollRect;
}  // namespace korv::engine
namespace KorvaneCommon::UI {
class GameButtonUI;
}

namespace KorvaneClient {

class UnitInitiativeBarPanelView : public korv::engine::UIBehaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::ScrollRect> _scroll;
    korv::engine::Ref<KorvaneCommon::UI::GameButtonUI> _scrollPrevButton;
    korv::engine::Ref<KorvaneCommon::UI::GameButtonUI> _scrollNextButton;
    korv::engine::Ref<korv::engine::CanvasGroup> _canvasGroup;

    korv::engine::ScrollRect* Scroll() const { return _scroll.get(); }
    KorvaneCommon::UI::GameButtonUI* ScrollPrevButton() const { return _scrollPrevButton.get(); }
    KorvaneCommon::UI::GameButtonUI* ScrollNextButton() const { return _scrollNextButton.get(); }
    korv::engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }

    // Moves the content's x from where it is to the target's x (y kept), linearly over the duration.
    void ScrollToPosition(korv::engine::Vector2 targetPosition, float animationDuration);
    void Update() override;

private:
    korv::engine::Vector2 _startContentPosition, _targetContentPosition;
    float _scrollAnimationDuration = 0;
    float _currentAnimationTimer = 0;
};

}  // namespace KorvaneClient
