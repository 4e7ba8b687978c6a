/*
 * Registers the panel's component type, binding nine field names to the reference members that the
 * class hands out as plain pointers.
 */
#include "hud/BattleUnitInfoPanelView.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"

namespace KorvaneClient {

void BattleUnitInfoPanelView::RegisterType() {
    using V = BattleUnitInfoPanelView;
    // Each string is a key of its own: renaming a member leaves its key as it was.
    korv::engine::ComponentTypes::Register<V>("BattleUnitInfoPanelView")
        .Field("_unitPortrait", &V::_unitPortrait)
        .Field("_effectsContainer", &V::_effectsContainer)
        .Field("_canvasGroup", &V::_canvasGroup)
        .Field("_hpBar", &V::_hpBar)
        .Field("_effortText", &V::_effortText)
        .Field("_levelText", &V::_levelText)
        .Field("_classIcon", &V::_classIcon)
        .Field("_rectTransform", &V::_rectTransform)
        .Field("_portraitFrameRectTransform", &V::_portraitFrameRectTransform);
}

}  // namespace KorvaneClient
