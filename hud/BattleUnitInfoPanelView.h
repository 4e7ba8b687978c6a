#pragma once
// A unit information panel's look: the portrait, the status list's container,
// the fade group, the health bar, the effort and level numbers, the class icon
// and the panel's and portrait frame's rectangles.

#include "engine/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/HealthBar.h"

namespace KorvaneClient {

class BattleUnitInfoPanelView : public korv::engine::UIBehaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Image> _unitPortrait;
    korv::engine::Ref<korv::engine::Transform> _effectsContainer;
    korv::engine::Ref<korv::engine::CanvasGroup> _canvasGroup;
    korv::engine::Ref<HealthBar> _hpBar;
    korv::engine::Ref<korv::engine::Text> _effortText;
    korv::engine::Ref<korv::engine::Text> _levelText;
    korv::engine::Ref<korv::engine::Image> _classIcon;
    korv::engine::Ref<korv::engine::RectTransform> _rectTransform;
    korv::engine::Ref<korv::engine::RectTransform> _portraitFrameRectTransform;

    korv::engine::Image* UnitPortrait() const { return _unitPortrait.get(); }
    korv::engine::Transform* EffectsContainer() const { return _effectsContainer.get(); }
    korv::engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }
    HealthBar* HpBar() const { return _hpBar.get(); }
    korv::engine::Text* EffortText() const { return _effortText.get(); }
    korv::engine::Text* LevelText() const { return _levelText.get(); }
    korv::engine::Image* ClassIcon() const { return _classIcon.get(); }
    korv::engine::RectTransform* RectTransform() const { return _rectTransform.get(); }
    korv::engine::RectTransform* PortraitFrameRectTransform() const { return _portraitFrameRectTransform.get(); }
};

}  // namespace KorvaneClient
