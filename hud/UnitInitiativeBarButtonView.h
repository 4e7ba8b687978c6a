#pragma once
// One portrait button of the initiative bar as a scene object: turns presses
// into a click (released within the click limit, no drag), a hold (every
// frame once the press has lasted the hold duration) and a release that was
// no click; and holds the portrait, the effort and effort-change labels, the
// health bar, the skull overlay, the team mark and the turn border.

#include "core/Event.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"
#include "hud/EffortLabelView.h"
#include "hud/HealthBar.h"

namespace korv::engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
}  // namespace korv::engine

namespace KorvaneClient {

class UnitInitiativeBarButtonView : public korv::engine::UIBehaviour,
                                    public korv::engine::IPointerDownHandler,
                                    public korv::engine::IPointerUpHandler {
public:
    static void RegisterType();

    korv::Event<> OnButtonHoldBegin;
    korv::Event<> OnButtonHolded;
    korv::Event<> OnButtonUnholded;
    korv::Event<> OnButtonClick;

    korv::engine::Ref<korv::engine::GameObject> _gameObject;
    korv::engine::Ref<korv::engine::RectTransform> _rectTransform;
    korv::engine::Ref<korv::engine::Image> _unitPortraitImage;
    korv::engine::Ref<korv::engine::CanvasGroup> _portraitHightlightCanvasGroup;
    korv::engine::Ref<EffortLabelView> _effortLabel;
    korv::engine::Ref<EffortLabelView> _effortChangeLable;
    korv::engine::Ref<::KorvaneClient::HealthBar> healthBar;
    korv::engine::Ref<korv::engine::CanvasGroup> _canvasGroup;
    korv::engine::Ref<korv::engine::CanvasGroup> _deadPortraitCanvas;
    korv::engine::Ref<korv::engine::Image> _teamIdentifierImage;
    korv::engine::Ref<korv::engine::RectTransform> _unitInfoPanelAnchor;
    korv::engine::Ref<korv::engine::GameObject> _highlightBorder;

    korv::engine::GameObject* GameObject() const { return _gameObject.get(); }
    korv::engine::RectTransform* RectTransform() const { return _rectTransform.get(); }
    korv::engine::Image* UnitPortraitImage() const { return _unitPortraitImage.get(); }
    korv::engine::CanvasGroup* PortraitHightlightCanvasGroup() const { return _portraitHightlightCanvasGroup.get(); }
    EffortLabelView* EffortLabel() const { return _effortLabel.get(); }
    EffortLabelView* EffortChangeLable() const { return _effortChangeLable.get(); }
    ::KorvaneClient::HealthBar* HealthBar() const { return healthBar.get(); }
    korv::engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }
    korv::engine::CanvasGroup* DeadPortraitCanvas() const { return _deadPortraitCanvas.get(); }
    korv::engine::Image* TeamIdentifierImage() const { return _teamIdentifierImage.get(); }
    korv::engine::RectTransform* UnitInfoPanelAnchor() const { return _unitInfoPanelAnchor.get(); }
    korv::engine::GameObject* HighlightBorder() const { return _highlightBorder.get(); }

    // The click limit is the smaller of click and hold.
    void SetDurationForHoldingAndClickActions(float hold, float click);
    float DurationForHoldingAction() const { return _durationForHoldingAction; }
    float MaxDurationForClickAction() const { return _maxDurationForClickAction; }
    float HoldingTimer() const { return _holdingTimer; }

    void OnPointerDown(korv::engine::PointerEventData& data) override;
    void OnPointerUp(korv::engine::PointerEventData& data) override;
    void Update() override;

private:
    float _durationForHoldingAction = 0;
    float _maxDurationForClickAction = 0;
    // -1 while not pressed.
    float _holdingTimer = -1;
};

}  // namespace KorvaneClient
